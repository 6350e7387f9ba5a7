// Shows LesepultUpdate's window importing a file, for screenshots under Xvfb:
// shot_frmupdate PROGRAMFOLDER FILE TITLE. The title question is answered with TITLE.
#include "frmupdate.h"

#include "messagesink.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    FrmUpdate window{ProgramPaths(QString::fromLocal8Bit(argv[1]))};
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QString title = QString::fromLocal8Bit(argv[3]);
    window.setTitleQuestion([title](const QString &) { return std::optional<QString>(title); });
    window.show();
    QTimer::singleShot(1000, &window, [&] {
        window.importFiles({file});
        QTimer::singleShot(3000, &app, &QApplication::quit);
    });
    return app.exec();
}
