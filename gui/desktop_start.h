// The application object over the desktop's windowing system, made the way
// the program needs it: Qt sees only the program name, so none of its own
// command-line options (-reverse, -platform, -style …) changes the program,
// and a missing display ends the program with a Japanese line on standard
// error, Qt's own reason indented below it, and status 1 instead of Qt's
// abort.
#pragma once

#include <QApplication>
#include <memory>

namespace sorane::gui {

inline constexpr char kNoDisplayMessage[] = "ディスプレイを開くことができません";
inline constexpr int kNoDisplayStatus = 1;

// `program` is argv[0] (null when the system gave none). Does not return
// when no display could be opened.
std::unique_ptr<QApplication> OpenDesktop(const char* program);

}  // namespace sorane::gui
