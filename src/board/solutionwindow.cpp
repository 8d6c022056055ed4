// The solution view.
#include "board/solutionwindow.h"

#include "board/picturegrid.h"
#include "board/pieceimage.h"
#include "platform/twips.h"

SolutionWindow::SolutionWindow(QWidget* mainWindow, const PictureGrid& grid)
    : QDialog(mainWindow, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("help"));
    setFixedSize(twipsSize(2895, 2895));
    const QRect main = mainWindow->frameGeometry();
    // The left edge sits at the main window's right frame edge, with both tops level.
    move(main.left() + main.width(), main.top());
    for (int i = 0; i < PictureGrid::cellCount; ++i) {
        auto* image = new PieceImage(this);
        image->setObjectName(QStringLiteral("img_spil_%1").arg(i));
        // Cells step 720 twips but are 735 wide, so neighbours overlap by 15 and leave no gap; 3 x
        // 720 + 735 gives the window's 2895.
        image->setGeometry(twipsRect(720 * (i % 4), 720 * (i / 4), 735, 735));
        image->setPicture(grid.cell(i));
        // With reject doing nothing, a click on any cell is the only way the window closes.
        connect(image, &PieceImage::clicked, this, &QDialog::accept);
    }
}
