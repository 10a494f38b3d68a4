#include "core/io/error.h"

#include <cstring>

namespace sorane {

FileMissingError::FileMissingError(const std::string& path)
    : Error("ファイル " + path + " が見つかりません") {}

FileOpenError::FileOpenError(const std::string& path)
    : Error("ファイル " + path + " は開けません") {}

FileCreateError::FileCreateError(const std::string& path)
    : Error("ファイル " + path + " を作成できません") {}

FileCreateError::FileCreateError(const std::string& path, int error_number)
    : Error("ファイル " + path + " を作成できません: " + std::strerror(error_number)) {}

FileReadError::FileReadError(const std::string& path)
    : Error("ファイル " + path + " の読み込み中にエラーが発生しました") {}

FileNotRegularError::FileNotRegularError(const std::string& path)
    : Error("ファイル " + path + " は通常のファイルではありません") {}

FileTooLargeError::FileTooLargeError(const std::string& path, std::size_t max_bytes)
    : Error("ファイル " + path + " は大きすぎます (" + std::to_string(max_bytes) + " バイトまで)") {
}

}  // namespace sorane
