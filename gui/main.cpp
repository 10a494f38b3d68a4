// sorane: the desktop program. Command-line arguments are not read.
#include "gui/startup.h"

int main(int argc, char** argv) { return sorane::gui::RunApplication(argc, argv); }
