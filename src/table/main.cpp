#include "table/Program.h"

int main(int argc, char** argv) { return quintrel::table::RunProgram(argc, argv); }
