// Build step: puts the first storage files into the program folder when it has none.
#include "shell/StorageKeys.h"
#include "store/StorageSeed.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

// Exit code 2 means a wrong argument count, 1 means an exception and 0 means success; each path
// that writeMissing returns is printed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    // The key getters are called inside the try, so their std::exception failures also end with
    // code 1.
    try {
        const QStringList written = store::StorageSeed::writeMissing(QString::fromLocal8Bit(argv[1]),
                                                                     shell::StorageKeys::accountKey(),
                                                                     shell::StorageKeys::catalogueKey());
        for (const QString& file : written)
            std::printf("wrote %s\n", qPrintable(file));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
