#include "kit/report/SaveName.h"
#include "kit/report/ThumbnailGeometry.h"

#include <gtest/gtest.h>

// The extension is added unless the file name holds it exactly; the folder does not count.
TEST(SaveName, TheExtensionIsAddedToTheFileNameAlone)
{
    const struct
    {
        const char* chosen;
        const char* extension;
        const char* saved;
    } cases[] = {
        {"/home/ana/Relatorio", ".pdf", "/home/ana/Relatorio.pdf"},
        {"/home/ana/Relatorio.pdf", ".pdf", "/home/ana/Relatorio.pdf"},
        {"/home/ana/Relatorio.PDF", ".pdf", "/home/ana/Relatorio.PDF.pdf"},
        {"/home/ana/a.pdf.bak", ".pdf", "/home/ana/a.pdf.bak"},
        {"/home/ana/faturas.pdf.d/Relatorio", ".pdf", "/home/ana/faturas.pdf.d/Relatorio.pdf"},
        {"/home/ana/contas.xls", ".xlsx", "/home/ana/contas.xls.xlsx"},
        {"/home/ana/contas.xlsx", ".xlsx", "/home/ana/contas.xlsx"},
        {"/home/ana/Sem título.txt", ".txt", "/home/ana/Sem título.txt"},
        {"", ".txt", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            kit::SaveName::finalName(QString::fromUtf8(c.chosen), QLatin1String(c.extension)).toStdString(),
            c.saved)
            << c.chosen;
}

// One column filling the grid but for 4 pixels, the picture 20 narrower, its height in the
// page's proportion less the letter height, halves rounded to the even neighbour.
TEST(ThumbnailGeometry, ThePictureKeepsThePageProportions)
{
    const struct
    {
        int grid;
        QSize paper;
        int letter;
        int column, width, height, left;
    } cases[] = {
        {184, QSize(21000, 29700), 16, 180, 160, 210, 10}, // 160 * 1.4142857 = 226.29 - 16
        {124, QSize(21000, 29700), 15, 120, 100, 126, 10}, // 141.43 - 15 = 126.43
        {184, QSize(29700, 21000), 16, 180, 160, 97, 10},  // landscape: 113.13 - 16
        {44, QSize(20000, 20000), 10, 40, 20, 10, 10},     // a square page
        {124, QSize(20000, 25250), 0, 120, 100, 126, 10},  // 126.25 stays 126
        {124, QSize(20000, 25500), 1, 120, 100, 126, 10},  // 127.5 - 1 = 126.5 goes to 126
        {124, QSize(20000, 25700), 1, 120, 100, 128, 10},  // 128.5 - 1 = 127.5 goes to 128
    };
    for (const auto& c : cases) {
        const kit::ThumbnailGeometry g = kit::ThumbnailGeometry::compute(c.grid, c.paper, c.letter);
        EXPECT_EQ(g.columnWidth, c.column) << c.grid;
        EXPECT_EQ(g.imageWidth, c.width) << c.grid;
        EXPECT_EQ(g.imageHeight, c.height) << c.grid << " " << c.paper.height();
        EXPECT_EQ(g.rowHeight, c.height) << c.grid;
        EXPECT_EQ(g.leftOffset, c.left) << c.grid;
        EXPECT_EQ(g.topOffset, 0) << c.grid;
    }
}
