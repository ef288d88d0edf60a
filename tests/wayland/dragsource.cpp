// A window that drags the file named on its command line as soon as a mouse
// button goes down in it, as a file manager would: the drag goes through the
// platform (on Wayland, the compositor) to whichever window is under the
// pointer when the button comes up.
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRasterWindow>
#include <QRect>
#include <QUrl>

class DragSource : public QRasterWindow
{
public:
    explicit DragSource(const QUrl &file) : file(file) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), QColor(0x30, 0x60, 0xc0));
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(), size()), Qt::AlignCenter, file.fileName());
    }

    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({file});
        drag->setMimeData(data);
        // Told as it happens, so that a driver lets go only once the window
        // under the pointer has said it takes the file.
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            if (action == Qt::CopyAction)
                qInfo("drag accepted");
        });
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        qInfo("drag ended: %s", action == Qt::CopyAction ? "copied" : "refused");
    }

private:
    QUrl file;
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    DragSource window(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.setTitle(QStringLiteral("Drag source"));
    window.resize(200, 120);
    window.show();
    return QGuiApplication::exec();
}
