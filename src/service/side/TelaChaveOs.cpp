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
    FRACONTROLE = criar<Moldura>("FRACONTROLE", esquerda, topo, 6600, 900, pai);
    OPTOS = criar<Opcao>("OPTOS", 120, 240, 900, 285, FRACONTROLE);
    OPTOS->setText(QStringLiteral("OS"));
    OPTCTRLI = criar<Opcao>("OPTCTRLI", 1080, 240, 1800, 285, FRACONTROLE);
    OPTCTRLI->setText(QStringLiteral("CTRL INTERNO"));
    OPTSERIE = criar<Opcao>("OPTSERIE", 2940, 240, 1500, 285, FRACONTROLE);
    OPTSERIE->setText(QStringLiteral("NR.SERIE"));
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 120, 540, 2400, 285, FRACONTROLE);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 2580, 540, 2700, 315, FRACONTROLE);
    BTDETALHADO = criar<Botao>("BTDETALHADO", 5400, 480, 1080, 375, FRACONTROLE);
    BTDETALHADO->setText(QStringLiteral("+DET"));
    BTDETALHADO->setToolTip(
        QStringLiteral("PERMITE UMA PESQUISA DETALHADA PARA SELECIONAR O ITEM DESEJADO ."));
    LBLCTRL = criarOculto<Rotulo>("LBLCTRL", FRACONTROLE);
    OPTCTRLI->setChecked(true);
    escolherChave(ModoNumero::CTRLI);
}

void TelaChaveOs::escolherChave(ModoNumero modo)
{
    const ChaveOs* c = CHAVE_OS(modo);
    if (!c) return;
    LBLCTRL->setText(QString::fromLatin1(c->ctrl));
    LBLMOSTRAOS->setText(QString::fromUtf8(c->legenda));
    LBLMOSTRAOS->setBackColor(c->cor);
}

ModoNumero TelaChaveOs::modoChave() const
{
    return MODO_CHAVE_OS(LBLCTRL->text());
}

bool TelaChaveOs::filtrarTeclaNumero(int& KeyAscii)
{
    // a "P" passes while the internal control number is chosen
    if (!FILTRAR_TECLA_CHAVE_OS(KeyAscii, OPTCTRLI->isChecked() ? ModoNumero::CTRLI : ModoNumero::OS)) return false;
    if (TXTNUMERO->text().isEmpty()) {
        AVISAR_NUMERO_AUSENTE(modoChave());
        return false;
    }
    return true;
}

}  // namespace service
