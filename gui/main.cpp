// sorane: the desktop program. Only --help and --version are read.
#include "gui/startup.h"

int main(int argc, char** argv) { return sorane::gui::RunApplication(argc, argv); }
