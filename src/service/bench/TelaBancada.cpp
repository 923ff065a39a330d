#include "TelaBancada.h"

#include "platform/cp1252.h"

#include <QHBoxLayout>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void TelaBancada::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

QList<Botao*> TelaBancada::criarBarra(std::initializer_list<BotaoBarra> botoes)
{
    auto* barra = new QWidget(this);
    barra->setGeometry(px(120), px(8400), px(11760), px(480));
    auto* fileira = new QHBoxLayout(barra);
    fileira->setContentsMargins(0, 0, 0, 0);
    fileira->setSpacing(px(60));
    QList<Botao*> daBarra;
    for (const BotaoBarra& b : botoes) {
        Botao* botao = criar<Botao>(QString::fromUtf8(b.nome), 0, 0, 0, 0, barra);
        botao->setText(QString::fromUtf8(b.legenda));
        if (b.dica) botao->setToolTip(QString::fromUtf8(b.dica));
        // the buttons take the bar's height: a caption the row squeezes wraps onto a second line
        botao->setSizePolicy(botao->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        fileira->addWidget(botao);
        if (b.membro) *b.membro = botao;
        else botao->setVisible(false);
        // help is never hidden
        if (qstrcmp(b.nome, "BTAJUDA") != 0) daBarra << botao;
    }
    return daBarra;
}

void TelaBancada::criarOcultosDaBancada(std::initializer_list<std::pair<Rotulo**, const char*>> proprios)
{
    ocultos(this, {
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                  });
    ocultos(this, proprios);
}

HistoricoOs TelaBancada::historicoDaTela() const
{
    HistoricoOs h;
    h.PROCESSO = legenda(QStringLiteral("LBLPROCESSO"));
    h.NR_OS = legenda(QStringLiteral("LBLOS"));
    h.CCSP = legenda(QStringLiteral("LBLCCSP"));
    h.SPS = legenda(QStringLiteral("LBLSPS"));
    h.STS = legenda(QStringLiteral("LBLSTS"));
    h.CTR = legenda(QStringLiteral("LBLCTR"));
    h.PSE = legenda(QStringLiteral("LBLPSE"));
    return h;
}

ServicoOs TelaBancada::servicoDaTela(long long minutos) const
{
    ServicoOs s;
    s.NR_OS = legenda(QStringLiteral("LBLOS"));
    s.TDA = marcado(QStringLiteral("OPTDEFFIXO"))           ? QStringLiteral("S")
            : marcado(QStringLiteral("OPTDEFINTERMITENTE")) ? QStringLiteral("I")
                                                            : QString();
    s.OBS_DEFAPRESENTADO = legenda(QStringLiteral("TXTDEFEITOENCONTRADO"));
    s.OBS_CONCLUIR = legenda(QStringLiteral("TXTOBS_CONCLUIR"));
    s.STS = legenda(QStringLiteral("LBLSTS"));
    s.CTR = legenda(QStringLiteral("LBLCTR"));
    s.NDF = legenda(QStringLiteral("LBLNDF"));
    s.TOTHORA = minutos;
    return s;
}

LaudoOs TelaBancada::laudoDaTela(const QString& CODTEC) const
{
    LaudoOs l;
    l.NR_OS = legenda(QStringLiteral("LBLOS"));
    l.CODTEC = CODTEC;
    l.CHK1 = marcado(QStringLiteral("CHK1"));
    l.CHK2 = marcado(QStringLiteral("CHK2"));
    l.CHK3 = marcado(QStringLiteral("CHK3"));
    l.CHK4 = marcado(QStringLiteral("CHK4"));
    l.DETALHE = legenda(QStringLiteral("CMBSEMCONSERTO"));
    l.OBSERVACAO = legenda(QStringLiteral("TXTLAUDO"));
    return l;
}

}  // namespace service
