// sorane: the desktop program. Command-line arguments are not read.
#include "app/startup.h"

int main(int argc, char** argv) { return sorane::RunApplication(argc, argv); }
