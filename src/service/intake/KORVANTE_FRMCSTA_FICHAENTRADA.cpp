// The goods-in ticket inquiry: its pages, the layout of each action word, the serial search and
// the save's checks and writers.

#include "KORVANTE_FRMCSTA_FICHAENTRADA.h"

#include "service/comum/legendado.h"

#include "core/log_sessao.h"
#include "platform/cobertura.h"
#include "platform/globais.h"
#include "services/datas.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

KORVANTE_FRMCSTA_FICHAENTRADA::KORVANTE_FRMCSTA_FICHAENTRADA()
    : DEREC_FRMFICHA_ENTRADA(QStringLiteral("KORVANTE_FRMCSTA_FICHAENTRADA"), "K-0288-", "CSTA FICHA ENTRADA OS", 288)
{
    // the search moves to its own page: the process frame keeps the process alone
    FRAOPCAO->setGeometry(px(120), px(60), px(11760), px(1080));
    TABGERAL->setGeometry(px(120), px(1260), px(11760), px(6540));
    TABGERAL->setTabCaption(ABA_FICHA, QStringLiteral("Ficha de Entrada"));
    TABOS->setTabCaption(ABA_PRODUTO, QStringLiteral("FICHA D0 PRODUTO"));
    TABOS->setTabCaption(ABA_ETIQUETA, QStringLiteral("Etiqueta Cliente"));
    TABOS->setTabCaption(ABA_OBSERVACAO, QStringLiteral("Observação Entrada"));

    // the workflow grid on the "Resultado" page
    QWidget* resultado = TABGERAL->acrescentarAba(QStringLiteral("Resultado"));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11580, 5900, resultado);
    GRIDDADOS->setParent(FRARESULTADO);
    GRIDDADOS->setGeometry(px(60), px(120), px(11460), px(5660));
    GRIDDADOS->show();
    fluxoTodoAEsquerda = true;

    // the search on the "Pesquisar" page
    QWidget* pesquisa = TABGERAL->acrescentarAba(QStringLiteral("Pesquisar"));
    FRAPESQUISA = legendado(criar<Moldura>("FRAPESQUISA", 60, 60, 11580, 5900, pesquisa), "PESQUISAR");
    FRACONTROLE->setParent(FRAPESQUISA);
    FRACONTROLE->setGeometry(px(60), px(300), px(11460), px(780));
    FRARAZAOSOCIAL = legendado(criar<Moldura>("FRARAZAOSOCIAL", 60, 1200, 11460, 4580, FRAPESQUISA), "RAZÃO SOCIAL");
    TXTNUMERO->setLimiteDigitacao(9);
    TXTLETRAS = criar<CaixaTexto>("TXTLETRAS", 7080, 285, 3600, 360, FRACONTROLE);
    TXTNUMERO->raise();
    // the number box covers the serial's box: the serial's shows only while the number's is hidden
    esconderSob(TXTLETRAS, TXTNUMERO);
    TXTLETRAS->KeyPress = [this](int& k) { TXTLETRAS_KeyPress(k); };
    // the inquiry's caption of the 52S button (hidden in every state, as on the ticket)
    BTMOSTRAR52S->setText(QStringLiteral("Mostrar ETIQUETA 52S"));

    // what this screen does not keep: the customer's serial, the accessory checklist, the stage
    // strip, the photos and the chosen process's second caption
    for (const char* nome : {"TXTSERIAL_CLIENTE", "LBLMNOVOSERIAL", "LBLSERIAL_CLIENTE", "LBLMSERIAL_CLIENTE",
                             "LBLMOPSELECIONADA", "LBLOPSELECIONADA"})
        definirVisivel(QString::fromLatin1(nome), false);
    disporPaginaOrdem();
    // the yellow label's defect box is labelled "Defeito:" beside it, under its description
    criar<Rotulo>("LBLMDEFEITO", 4980, 490, 760, 285, FRACTRLDEVIBM)->setText(QStringLiteral("Defeito:"));
    TXTDEFEITOIBM->setGeometry(px(5760), px(460), px(1800), px(330));
}

void KORVANTE_FRMCSTA_FICHAENTRADA::disporPaginaOrdem()
{
    // The inquiry's order page: its fields in its own order under its own captions, four cells to
    // a line; a caption over several fields spans their cells. The ticket's product key, equipment
    // type, party type, billing flag and customer code are not shown here (the customer code stays
    // a hidden label the layout and the save read).
    struct Grupo {
        const char* legenda;
        std::initializer_list<const char*> campos;
    };
    const Grupo grupos[] = {
        {"ORDEM DE SERVIÇO", {"LBLOS"}},
        {"RMR .:", {"LBLRMR"}},
        {"NOTA FISCAL ENTRADA", {"LBLNR_NFE", "LBLDT_NFE"}},
        {"CODIGO", {"LBLcPROD"}},
        {"PARTN", {"LBLPARTN"}},
        {"PRODUTO", {"LBLNOMEPRODUTO"}},
        {"PN CLIENTE", {"LBLPN_CLIENTE"}},
        {"SETOR/DEPTO", {"LBLSETOR"}},
        {"CTRL INTERNO", {"LBLCTRLINTERNO"}},
        {"SERIE PECA", {"LBLSERIE"}},
        {"CCSP .:", {"LBLNOMECCSP"}},
        {"CODIGO DO SERVIÇO", {"LBLCONTASERVICO"}},
        {"DM", {"LBLDM"}},
        {"SITUAÇÃO DO ITEM .:", {"LBLSITITEM"}},
        {"RAZÃO SOCIAL", {"LBLCLIENTE"}},
        {"INFORMAÇOES DA ENTRADA", {"LBLDATAENTRADA", "LBLHORAENTRADA", "LBLFUNCIONARIO_RCBTO"}},
        {"Sprod .:", {"LBLSTATUS_PRODUTO"}},
        {"SITOS .:", {"LBLSTATUSOS"}},
        {"FICHA ENTRADA .:", {"LBLNRFENTRADA"}},
        {"TEMPO", {"LBLDIAS"}},
    };
    constexpr int ESQUERDA = 120, TOPO = 120, PASSO_X = 2830, PASSO_Y = 500, LARGURA = 2780, ALTURA_LEGENDA = 220,
                  ALTURA_VALOR = 260, POR_LINHA = 4, LARGURA_DIAS = 600;
    const auto legendaDoCampo = [](const char* campo) { return QStringLiteral("LBLM") + QLatin1String(campo + 3); };
    int celula = 0;
    for (const Grupo& g : grupos) {
        const int n = static_cast<int>(g.campos.size());
        if (celula % POR_LINHA + n > POR_LINHA) celula += POR_LINHA - celula % POR_LINHA;
        const int x = ESQUERDA + (celula % POR_LINHA) * PASSO_X, y = TOPO + (celula / POR_LINHA) * PASSO_Y;
        const bool tempo = qstrcmp(*g.campos.begin(), "LBLDIAS") == 0;
        // the day count keeps its caption "DIAS" beside its value, under a caption of its own
        Rotulo* legenda = tempo ? criar<Rotulo>("LBLMTEMPO", x, y, LARGURA, ALTURA_LEGENDA, FRAPRODUTOSERV)
                                : static_cast<Rotulo*>(controle(legendaDoCampo(*g.campos.begin())));
        legenda->setGeometry(px(x), px(y), px((n - 1) * PASSO_X + LARGURA), px(ALTURA_LEGENDA));
        legenda->setText(QString::fromUtf8(g.legenda));
        int i = 0;
        for (const char* campo : g.campos) {
            const int xCampo = x + i * PASSO_X;
            if (tempo) {
                controle(legendaDoCampo(campo))
                    ->setGeometry(px(xCampo), px(y + ALTURA_LEGENDA), px(LARGURA_DIAS), px(ALTURA_VALOR));
                controle(QString::fromLatin1(campo))
                    ->setGeometry(px(xCampo + LARGURA_DIAS + 60), px(y + ALTURA_LEGENDA),
                                  px(LARGURA - LARGURA_DIAS - 60), px(ALTURA_VALOR));
            } else {
                if (i > 0) definirVisivel(legendaDoCampo(campo), false);
                controle(QString::fromLatin1(campo))
                    ->setGeometry(px(xCampo), px(y + ALTURA_LEGENDA), px(LARGURA), px(ALTURA_VALOR));
            }
            ++i;
        }
        celula += n;
    }
    for (const char* nome : {"LBLCODPROD", "LBLMCODPROD", "LBLTIPOEQUIPA", "LBLMTIPOEQUIPA", "LBLTIPO_RS",
                             "LBLMTIPO_RS", "LBLCRS", "LBLMCRS", "LBLCOBRA", "LBLMCOBRA"})
        definirVisivel(QString::fromLatin1(nome), false);
}

QString KORVANTE_FRMCSTA_FICHAENTRADA::nomeGravado(const char* procedimento) const
{
    static const std::pair<const char*, const char*> PROPRIOS[] = {
        {"BtCancelar_Click", "BTCANCELAR_Click"}, {"BTSALVAR_Click", "BtSalvar_Click"}, {"BTDEF_Click ", "BTDEF_Click"}};
    for (auto [ficha, proprio] : PROPRIOS)
        if (qstrcmp(procedimento, ficha) == 0) return QString::fromLatin1(proprio);
    return DEREC_FRMFICHA_ENTRADA::nomeGravado(procedimento);
}

bool KORVANTE_FRMCSTA_FICHAENTRADA::podeAlterar() const
{
    // a cancelled order is shown but not corrected
    return DEREC_FRMFICHA_ENTRADA::podeAlterar() && situacaoRegistroOs == QLatin1String("E");
}

void KORVANTE_FRMCSTA_FICHAENTRADA::MOSTRAR_OBJETOS()
{
    trapFicha("00006", "MOSTRAR_OBJETOS ", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRACONTROLE, FRAMOSTRA, TABGERAL,
                                                          FRAORDEMSERVICO, FRAETIQUETAIBMIN, FRAIBM52S, FRAPRODUTOSERV,
                                                          FRACTRLDEVIBM, FRAFOTO, FRAITAUTEC, FRAIBM, FRAPROCOMP, TABOS,
                                                          CALEND, FRARESULTADO, FRAPESQUISA, FRARAZAOSOCIAL})
            w->setVisible(false);
        for (int aba = ABA_ORDEM; aba <= ABA_PESQUISAR; ++aba) TABGERAL->ligarAba(aba, false);
        auto mostrar = [](std::initializer_list<QWidget*> ws) {
            for (QWidget* w : ws) w->setVisible(true);
        };

        const QString a = acao();
        if (eh(a, "INICIAR")) {
            mostrar({FRAOPCAO, LBLAJUDA, TABGERAL, FRARESULTADO});
            FRAOPCAO->setEnabled(true);
            CMBSEL->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA"));
            TABGERAL->ligarAba(ABA_RESULTADO, true);
            TABGERAL->setTab(ABA_RESULTADO);
            AJUSTAR_GRIDFLUXO_TRABALHO();
        } else if (eh(a, "INFORMAR")) {
            // the key kind's option writes what to type into the help line: shown, as it waits for it
            mostrar({FRAOPCAO, LBLAJUDA, TABGERAL, FRARESULTADO, FRAPESQUISA, FRARAZAOSOCIAL, FRACONTROLE});
            CMBSEL->setEnabled(false);
            TABGERAL->ligarAba(ABA_RESULTADO, true);
            TABGERAL->ligarAba(ABA_PESQUISAR, true);
            TABGERAL->setTab(ABA_RESULTADO);
            AJUSTAR_GRIDFLUXO_TRABALHO();
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
            setTabIndex(TXTNUMERO, 0);
        } else if (eh(a, "SEL")) {
            mostrar({FRAOPCAO, LBLAJUDA, FRAORDEMSERVICO});
            LBLAJUDA->setText(QStringLiteral("FICHA DE ENTRADA"));
            mostrarUnidade(false);
            FRAMOSTRA->setVisible(false);
            TABGERAL->ligarAba(ABA_ORDEM, true);
            TABGERAL->ligarAba(ABA_FICHA, true);
            TABGERAL->setTab(ABA_ORDEM);
        } else if (eh(a, "ALTERAR")) {
            mostrar({FRAOPCAO, LBLAJUDA});
            LBLAJUDA->setText(QStringLiteral("ALTERANDO OS DADOS DA FICHA DE ENTRADA'"));
            mostrarUnidade(true);
            FRAMOSTRA->setVisible(false);
            // every tab is off while the ticket is corrected: its page is brought forward
            TABGERAL->setTab(ABA_FICHA);
        }
    });
}

void KORVANTE_FRMCSTA_FICHAENTRADA::CMBSEL_Click()
{
    trapFicha("00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

void KORVANTE_FRMCSTA_FICHAENTRADA::OPTCTRLI_Click()
{
    trapFicha("00034", "OPTCTRLI_Click", [this] { escolherModo("CTRLI", "INFORME O NUMERO DO CTRL INTERNO PXXXXXX , TECLE ENTER", "CONTROLE INTERNO", 12648384); });
}

void KORVANTE_FRMCSTA_FICHAENTRADA::OPTSERIE_Click()
{
    trapFicha("00033", "OPTSERIE_Click", [this] {
        escolherModo("SERIE", "INFORME O NUMERO DE SERIE DO PRODUTO E TECLE ENTER", "NUMERO DE SERIE", 16777152);
        // the serial is typed into the box under the number box
        TXTNUMERO->setVisible(false);
        if (!eh(acao(), "INICIAR")) SetFocus(TXTLETRAS);
    });
}

QString KORVANTE_FRMCSTA_FICHAENTRADA::numeroDigitado() const
{
    return modoNumero() == ModoNumero::SERIE ? TXTLETRAS->text() : TXTNUMERO->text();
}

void KORVANTE_FRMCSTA_FICHAENTRADA::TXTLETRAS_KeyPress(int& KeyAscii)
{
    trapFicha("00037", "TXTLETRAS_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13 && modoNumero() == ModoNumero::SERIE) pesquisar();
    });
}

void KORVANTE_FRMCSTA_FICHAENTRADA::TXT52S_LostFocus()
{
    // a unit that came without its 52S label has nothing to check
    if (OPTAUSENTE->Value()) return;
    DEREC_FRMFICHA_ENTRADA::TXT52S_LostFocus();
}

void KORVANTE_FRMCSTA_FICHAENTRADA::consistirGravacao()
{
    if (recusarSerieDuplicada()) return;
    // the delivery date that is stored with the service kind is a whole date
    const QString data = MSKDATAENTREGA->text();
    if (!CMBTIPOSERV->text().isEmpty() && data != MSKDATAENTREGA->textoVazio() && !services::VALIDAR_DATA(data)) {
        G_VER = QStringLiteral("VER");
        TABGERAL->setTab(ABA_FICHA);
        TABOS->setTab(ABA_AGENDAMENTO);
        SetFocus(MSKDATAENTREGA);
        return;
    }
    recusarEtiquetasCliente();
}

void KORVANTE_FRMCSTA_FICHAENTRADA::gravar()
{
    // the order and its return-note items only when a serial was typed; the customer's serial
    // is not kept here
    const QString serie = TXTSERIE->text();
    if (!serie.isEmpty()) {
        GRAVAR_OS();
        GRAVAR_FISCAL_LFRELRETORNO();
        if (serie != LBLSERIE->text())
            core::REGISTRAR_ACAO_LOG(
                LBLFORMULARIO->text(),
                QStringLiteral("ALTERAÇÃO DE SERIE OS %1: %2 PARA %3").arg(LBLOS->text(), LBLSERIE->text(), serie));
    }
    GRAVAR_OS_FICHAENTRADA();
    if (eh(LBLIBM->text(), "S")) GRAVAR_OS_FICHAENTRADA_IBM();
}

}  // namespace service
