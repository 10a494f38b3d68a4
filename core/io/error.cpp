#include "core/io/error.h"

namespace sorane {

ListIndexError::ListIndexError(long long index)
    : Error("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")"),
      index_(index) {}

FileOpenError::FileOpenError(const std::string& path)
    : Error("ファイル " + path + " は開けません") {}

FileCreateError::FileCreateError(const std::string& path)
    : Error("ファイル " + path + " を作成できません") {}

FileReadError::FileReadError(const std::string& path)
    : Error("ファイル " + path + " の読み込み中にエラーが発生しました") {}

FileNotRegularError::FileNotRegularError(const std::string& path)
    : Error("ファイル " + path + " は通常のファイルではありません") {}

FileTooLargeError::FileTooLargeError(const std::string& path, std::size_t max_bytes)
    : Error("ファイル " + path + " は大きすぎます (" + std::to_string(max_bytes) + " バイトまで)") {
}

}  // namespace sorane
