// The kelvaro program: starts the application shell.
#include "application.h"

int main(int argc, char* argv[]) { return kelvaro::app::runApplication(argc, argv); }
