#include "shell/widgets/CorvantaApplication.h"
#include "support/TestMain.h"

// The shell's tests run the program as main() does, under its own application object.
int main(int argc, char** argv)
{
    return runTests<shell::CorvantaApplication>(argc, argv);
}
