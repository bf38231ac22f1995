/*
 * Entry point of the widget test binaries: every linked test runs under one QApplication.
 */
#include "support/TestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runTests<QApplication>(argc, argv);
}
