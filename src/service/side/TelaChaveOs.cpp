#include "TelaChaveOs.h"

using namespace plataforma::ui;

namespace service {

QString TelaChaveOs::textoChave(ModoNumero modo)
{
    const ChaveOs* c = CHAVE_OS(modo);
    return c ? QString::fromLatin1(c->ctrl) : QString();
}

void TelaChaveOs::criarQuadroChaveOs(QWidget* pai, int esquerda, int topo)
{
    static_cast<QuadroChaveOs&>(*this) = QuadroChaveOs::montar(
        [this]<class T>(T*, const char* nome, int esquerda, int topo, int largura, int altura, QWidget* dentro) {
            return criar<T>(QString::fromLatin1(nome), esquerda, topo, largura, altura, dentro);
        },
        pai, esquerda, topo);
    BTDETALHADO = criar<Botao>("BTDETALHADO", 5400, 480, 1080, 375, FRACONTROLE);
    BTDETALHADO->setText(QStringLiteral("+DET"));
    BTDETALHADO->setToolTip(QStringLiteral("PERMITE UMA PESQUISA DETALHADA PARA SELECIONAR O ITEM DESEJADO ."));
}

void QuadroChaveOs::escolherChave(ModoNumero modo)
{
    const ChaveOs* c = CHAVE_OS(modo);
    if (!c) return;
    LBLCTRL->setText(QString::fromLatin1(c->ctrl));
    LBLMOSTRAOS->setText(QString::fromUtf8(c->legenda));
    LBLMOSTRAOS->setBackColor(c->cor);
}

ModoNumero QuadroChaveOs::modoChave() const
{
    return MODO_CHAVE_OS(LBLCTRL->text());
}

bool QuadroChaveOs::filtrarTeclaNumero(int& KeyAscii)
{
    // a "P" passes while the internal control number is chosen
    if (!FILTRAR_TECLA_CHAVE_OS(KeyAscii, OPTCTRLI->isChecked() ? ModoNumero::CTRLI : ModoNumero::OS)) return false;
    if (!NUMERO_INFORMADO(TXTNUMERO->text(), modoChave())) return false;
    return true;
}

}  // namespace service
