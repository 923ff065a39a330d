#pragma once
// Message boxes with the original's styles. Procedures and screens alike show them through
// mensagem(); tests install a script that answers them.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QDialog;

namespace plataforma::ui {

enum Estilo : int {
    OK_SOMENTE = 0,
    OK_CANCELAR = 1,
    SIM_NAO = 4,
    CRITICO = 16,
    EXCLAMACAO = 48,
    INFORMACAO = 64,
};
enum Resposta : int { RESP_OK = 1, RESP_CANCELAR = 2, RESP_SIM = 6, RESP_NAO = 7 };

inline const QString TITULO_APLICACAO = QStringLiteral("MERIDANO 18.0");

struct CaixaMensagem {
    QString texto;
    int estilo = OK_SOMENTE;  // buttons + icon
    QString titulo;           // as shown (the application's title when none was given)
    int botoes() const { return estilo & 7; }
    int icone() const { return estilo & 0x70; }
};

class ProvedorMensagens {
public:
    virtual ~ProvedorMensagens() = default;
    virtual int mostrar(const CaixaMensagem& caixa) = 0;
};

// The box the user is shown for it, built and not yet shown: its title, text, icon and buttons
// (Sim the default of a question), placed over the window that raised it as it shows.
std::unique_ptr<QDialog> montarCaixa(const CaixaMensagem& caixa);

// Where a box of that size stands: centred on the window that raised it (`janela`, its frame on
// the screen; none: the middle of the screen), moved in just enough to be whole on the screen's
// available area.
QPoint posicaoCaixa(const QRect& janela, const QSize& caixa, const QRect& area);

// Shows a message box, centred on the window that raised it, and returns the answer. No title
// means "MERIDANO 18.0".
int mensagem(const QString& texto, int estilo = OK_SOMENTE, const QString& titulo = {});
// Whether a message box is waiting for the user's answer now.
bool caixaNaTela();
// nullptr: real message boxes.
void definirProvedorMensagens(ProvedorMensagens* provedor);

// What the user is told when another workstation's locks kept an action from being saved (the
// error trap ran it again as long as it could; docs/platform.md, "Lock conflicts"): nothing of it
// was saved, after so many attempts; or the part being saved under that code and name was not,
// while what the action had saved before it stays.
QString MSG_CONFLITO_NADA_GRAVADO(int tentativas, const QString& codigo, const QString& procedimento);
QString MSG_CONFLITO_PARTE_GRAVADA(const QString& codigo, const QString& procedimento);
// A value typed that its column cannot hold (db::ValorNaoCabe): which one, and what of the action
// was kept ("O TEXTO INFORMADO PARA OBSERVACAO TEM MAIS CARACTERES DO QUE O CAMPO ACEITA. NADA DESTA
// AÇÃO FOI GRAVADO (K-0151-00012 - GRAVAR_OS). A TELA CONTINUA ABERTA: CORRIJA O VALOR E FAÇA DE
// NOVO.").
QString MSG_VALOR_NAO_CABE(bool texto, const QString& coluna, bool nadaGravado, const QString& codigo,
                           const QString& procedimento);

// What a button with no action in this version says when pressed, rather than nothing.
inline const QString MSG_NAO_DISPONIVEL = QStringLiteral("ESTA FUNÇÃO NÃO ESTÁ DISPONÍVEL NESTA VERSÃO DO SISTEMA");
inline const QString TITULO_NAO_DISPONIVEL = QStringLiteral("ATENÇÃO");
// Shows it (information, OK).
void avisarNaoDisponivel();

// From now on every reading statement (a search, a report, an export, a lookup) and every
// printout (from a document's first output to its end) shows the busy cursor over the program's
// windows while it runs, so a long one never looks frozen; `false` stops it. The program turns it
// on at start.
void mostrarEsperaNasLeituras(bool mostrar = true);

}  // namespace plataforma::ui
