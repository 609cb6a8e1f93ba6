// ovanedit: author and play question sets on an 80 x 25 text screen.
#include "app/program.h"

int main(int argc, char** argv) { return app::run_program(argc, argv); }
