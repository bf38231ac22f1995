// Gives the resource library an object file of its own; the images live in the .qrc part.
namespace corvanta::resources {
int anchor() { return 0; }
}
