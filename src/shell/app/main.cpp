#include <QCoreApplication>

// Replaced by the start-up sequence; kept so the tree builds from the first commit.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
