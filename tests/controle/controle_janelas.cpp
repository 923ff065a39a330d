// A plain Qt program beside the one under test, on the same display: a main window, a dialog
// opened with exec() holding a list of choices, the list dropped down, a message box over the
// dialog. Nothing of the program's own code. For each window, once it is up, it writes a line on
// standard output: what it is, its X window, and where it saved the picture it draws of itself
// (in the folder given as its argument); then it waits for a line on standard input before it
// goes on. It ends after the box.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

QString g_pasta;

// The window's own picture saved, the line written, the tester's answer awaited.
void anunciar(QWidget* janela, const char* que)
{
    const QString arquivo = g_pasta + QLatin1Char('/') + QLatin1String(que) + QLatin1String(".png");
    janela->grab().save(arquivo);
    std::printf("%s %lu %s\n", que, static_cast<unsigned long>(janela->winId()), arquivo.toLocal8Bit().constData());
    std::fflush(stdout);
    std::string linha;
    std::getline(std::cin, linha);
}

// Once the window is shown and has painted (the events of its showing served), `depois` runs.
void quandoVisivel(QWidget* janela, std::function<void()> depois)
{
    QTimer::singleShot(300, janela, [janela, depois = std::move(depois)] {
        if (!janela->isVisible()) return;
        depois();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("CONTROLE"));
    principal.setGeometry(0, 0, 800, 600);
    principal.show();
    QTimer::singleShot(300, &principal, [&] {
        anunciar(&principal, "principal");
        QDialog dialogo(&principal);
        dialogo.setWindowTitle(QStringLiteral("DIALOGO"));
        dialogo.resize(500, 300);
        auto* lista = new QComboBox(&dialogo);
        lista->setGeometry(10, 10, 280, 24);
        for (const char* item : {"PRIMEIRO", "SEGUNDO", "TERCEIRO"}) lista->addItem(QString::fromLatin1(item));
        quandoVisivel(&dialogo, [&] {
            anunciar(&dialogo, "dialogo");
            lista->showPopup();
            QWidget* aberta = lista->view()->window();
            quandoVisivel(aberta, [&, aberta] {
                anunciar(aberta, "lista");
                lista->hidePopup();
                QTimer::singleShot(0, &dialogo, [&] {
                    QMessageBox caixa(QMessageBox::Information, QStringLiteral("CAIXA"),
                                      QStringLiteral("UMA CAIXA DE UM PROGRAMA SIMPLES"), QMessageBox::Ok, &dialogo);
                    quandoVisivel(&caixa, [&] {
                        anunciar(&caixa, "caixa");
                        caixa.accept();
                    });
                    caixa.exec();
                    dialogo.accept();
                });
            });
        });
        dialogo.exec();
        app.quit();
    });
    return app.exec();
}
