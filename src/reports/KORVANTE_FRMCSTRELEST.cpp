// The report centre: its life cycle through the states "INICIAR", "INFORMAR", "CONSULTAR" and
// "RELATORIO", the report catalogue, the keys, the request check, and the search, print and
// export.

#include "KORVANTE_FRMCSTRELEST.h"

#include "services/listas_relatorio.h"
#include "codigos.h"

#include "catalogo.h"
#include "consiste.h"
#include "impressos.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"
#include "services/grades.h"

#include "core/consultas.h"

#include "platform/globais.h"

#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

namespace {

const QString MSG_NAO_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
const QString& MSG_REESTRUTURACAO = services::MSG_REESTRUTURACAO_RELATORIO;

// The text is set after the items because it is chosen separately from them. A catalogue entry
// with no items therefore leaves an empty list that still shows its text.
void preencher(Combo& lista, const ListaCatalogo& l)
{
    lista.Clear();
    for (const QString& item : l.itens) lista.AddItem(item);
    lista.setTextValue(l.texto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void KORVANTE_FRMCSTRELEST::Form_Load()
{
    // LBLOUTROFORM has to receive G_CONTEXTO before the first state is entered, because
    // IDENTIFICAR_FORMULARIO derives the mode of the whole screen from that label. G_FORM_ATUAL is
    // likewise set before it is copied to LBLFORMULARIO.
    trap("K-0226-00000", "Form_Load ", [this] {
        G_MODULO_FORM = QStringLiteral("11");
        G_CODIGO_FORM = CFS_CENTRO_RELATORIOS.texto();
        LBLCFS->setText(CFS_CENTRO_RELATORIOS.texto());
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("RELATORIO SERVIÇO");
        LBLOUTROFORM->setText(G_CONTEXTO);
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCSTRELEST::INICIAR_TELA()
{
    iniciarTela("K-0226-00002");
}

void KORVANTE_FRMCSTRELEST::IDENTIFICAR_FORMULARIO()
{
    trap("K-0226-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_CENTRO_RELATORIOS.texto());
        const auto modo = MODO_RELATORIO(LBLOUTROFORM->text());
        if (!modo) {
            // a text no opener passes: no procedure to look up, no process to offer
            LBLPRC->clear();
            LBLSELECAO->clear();
            CMBSEL->Clear();
            return;
        }
        // The number stored in LBLPRC steers the rest of the screen: the procedure group, the
        // catalogues, and the search and print routes all read it from this label.
        LBLPRC->setText(QString::number(modo->prc));
        setWindowTitle(QString::fromUtf8(modo->legenda));
        LBLMDADOS->setText(QString::fromUtf8(modo->titulo));
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(modo->prc));
        carregarProcessos();
    });
}

void KORVANTE_FRMCSTRELEST::LIMPAR_CAMPOS()
{
    // LBLCRS is the sign that a party is chosen. Emptying it here makes MOSTRAR_OBJETOS show the
    // party search instead of the chosen party, and keeps CARREGAR_COMBO from restoring the old
    // name.
    trap("K-0226-00003", "LIMPAR_CAMPOS", [this] {
        paineis.CMBRAZAOSOCIAL->setTextValue({});
        for (Rotulo* r : {LBLCMZ, LBLCRS, LBLTIPOCST_RS}) r->clear();
        painel.BTAPAGADOR_Click();
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_COMBO()
{
    // What is loaded depends on the state. "INFORMAR" needs only the list of reports, and only for
    // the report group; "CONSULTAR" and "RELATORIO" load the filter lists; "INICIAR" loads
    // nothing.
    trap("K-0226-00004", "CARREGAR_COMBO", [this] {
        if (eh(LBLPROCESSO, "INFORMAR")) {
            if (GRUPO_PROCEDIMENTO(LBLPRC->text()) == GrupoProcedimento::Relatorio)
                services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
            return;
        }
        if (!eh(LBLPROCESSO, "CONSULTAR") && !eh(LBLPROCESSO, "RELATORIO")) return;
        // a party kept from before stays chosen: the search reads its chosen name, which the
        // list's reload would empty while the party is shown chosen
        const QString razao = paineis.CMBRAZAOSOCIAL->text();
        paineis.oferecerTipos({"CLIENTE", "EMPRESA"}, "CLIENTE");
        // The name is put back only while a code is still in LBLCRS. Without one there is no
        // chosen party, and the name would be text with nothing behind it.
        if (!LBLCRS->text().isEmpty()) paineis.CMBRAZAOSOCIAL->setTextValue(razao);
        services::CARREGAR_COMBO_TABELA(*CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"),
                                        QStringLiteral("MODELO_FISCAL"));
        CMBMODELOFISCAL->setTextValue(QString::fromUtf8("Nota Fiscal Eletrônica-Nfe"));
        CMBMODELOFISCAL_Click();
        // a filter kept from before stays shown: each list reloaded shows its text again
        const QString status = eh(LBLcREL, services::CREL_PENDENCIA_FISCAL_SAIDA)
                                   ? QStringLiteral("ztr_status_pdcia")
                                   : QStringLiteral("ztr_status_servico");
        // One line for each filter list to reload. CMBPRAZO and CMBNOME_DEPTO have no table
        // because the loop loads them in their own way; they are listed here to share the saving
        // and restoring of the text.
        struct Lista {
            Combo* combo;
            QString tabela;
            const char* coluna;
        };
        const Lista listas[] = {{CMBSERVICO, QStringLiteral("osztr_servico"), "NOME_SERVICO"},
                                {CMBPRAZO, {}, nullptr},
                                {CMBTIPODE_SERVICO, QStringLiteral("osztr_servico_tipo"), "TIPODE_SERVICO"},
                                {CMBNOME_DEPTO, {}, nullptr},
                                {CMBSIT_ITEM, QStringLiteral("OSZTR_SITITEM"), "SIT_ITEM"},
                                {CMBNOME_CCSP, QStringLiteral("OSZTR_CONTA"), "NOME_CCSP"},
                                {CMBDM, QStringLiteral("osztr_dm"), "NOME_DM"},
                                {CMBSITUACAO_OS, QStringLiteral("osztr_sitos"), "SITUACAO"},
                                {CMBSITUACAO_PRODUTO, QStringLiteral("osztr_sitproduto"), "SITUACAO"},
                                {CMBST_DEV, QStringLiteral("osztr_stdev"), "ST_DEV"},
                                {CMBTIPO_OCC, QStringLiteral("FIN_OCC_IDTIPO"), "TIPO_OC"},
                                {CMBSTATUS, status, "STATUS"},
                                {CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"), "PARTN"},
                                {CMBFABRICANTE, QStringLiteral("SIS_PRODUTO_FABR"), "FABRICANTE"},
                                {CMBMODELO, QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), "NOME_MODELO"},
                                {CMBEQUIPAMENTO, QStringLiteral("SIS_PRODUTO_SERVICO_EQP"), "NOME_EQP"},
                                {CMBTECNICO, QStringLiteral("sis_srs_usuario"), "NOME"}};
        for (const Lista& l : listas) {
            // The technician list is read from the user table only in the technician's report, the
            // mode in which MOSTRAR_OBJETOS shows its tab.
            if (l.combo == CMBTECNICO && !prc(PRC_RELATORIO_TECNICO)) continue;
            // Read before the reload and written back after it. Taken later, the text would
            // already be that of the reloaded list.
            const QString texto = l.combo->text();
            if (l.combo == CMBPRAZO) listaFixa(*CMBPRAZO, {"TODOS", "DENTRO PRAZO", "FORA PRAZO"}, "");
            else if (l.combo == CMBNOME_DEPTO)
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                      QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"),
                                                      QStringLiteral("7"));
            else services::CARREGAR_COMBO_TABELA(*l.combo, l.tabela, QString::fromLatin1(l.coluna));
            l.combo->setTextValue(texto);
        }
    });
}

void KORVANTE_FRMCSTRELEST::MOSTRAR_BOTAO()
{
    // Starts from help and exit alone and adds what the state needs. In the two query states
    // MOSTRAR_OBJETOS later calls OPTANALITICO_Click, which shows the search button again through
    // ATUALIZAR_PESQUISA, so the report names tested here are not the last word on that button.
    trap("K-0226-00005", "MOSTRAR_BOTAO", [this] {
        BTAJUDA->show();
        BtSair->show();
        for (Botao* b : {BTIMPRIMIR, BTCANCELAR, BTPESQUISAR, BTEXCEL}) b->hide();
        if (eh(LBLPROCESSO, "INICIAR")) return;
        BTCANCELAR->show();
        if (eh(LBLPROCESSO, "RELATORIO") &&
            (CMBOPCAO->text() == QString::fromUtf8("E08-CONSUMO TECNICO/PEÇA MES/PERIODO") ||
             CMBOPCAO->text() == QString::fromUtf8("E06-CONSUMO PEÇA MES/PERIODO")))
            BTPESQUISAR->show();
    });
}

void KORVANTE_FRMCSTRELEST::MOSTRAR_OBJETOS()
{
    // Hides the tabs and frames first and then shows those of the current state, so nothing stays
    // behind from the previous one. A frame added to this screen has to join the hiding list as
    // well as the branch that shows it.
    trap("K-0226-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTAO();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO}) w->hide();
        TABGERAL->show();
        for (int k = 0; k < TABGERAL->Tabs(); ++k) TABGERAL->setTabVisible(k, false);
        for (QWidget* m : std::initializer_list<QWidget*>{
                 paineis.FRARAZAOSOCIAL, paineis.FRAMOSTRARRS, paineis.FRADATAS, FRAPRODUTO_ESTOQUE_PECA,
                 FRAPESQUISA_FILTRO_OS, FRAIBM, FRAPESQUISA_FILTRO_PRODUTO, painel.FRAPRODUTO,
                 painel.FRAPRODUTO_SELECIONADO, FRAPESQUISA_FILTRO_TECNICO, FRAPESQUISA_FILTRO_SAIDA,
                 FRAPESQUISA_FILTRO_DETALHE, FRADADOS, FRAINFORMACAO, FRARESULTADO, FRAAGRUPAMENTO})
            m->hide();
        // The two opening states share one layout and leave early. They differ in the help text
        // and in the report and process lists, which are shown only from "INFORMAR" on.
        if (eh(LBLPROCESSO, "INICIAR") || eh(LBLPROCESSO, "INFORMAR")) {
            const bool inicio = eh(LBLPROCESSO, "INICIAR");
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            if (!inicio) {
                CMBOPCAO->show();
                CMBOPCAO->setEnabled(true);
                CMBSEL->show();
            }
            LBLAJUDA->setText(inicio ? QStringLiteral("SELECIONE O RELATORIO QUE DESEJA PESQUISAR")
                                     : QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
            LBLAJUDA->show();
            TABGERAL->setTabVisible(ABA_INFORMACAO, true);
            FRADADOS->show();
            TABGERAL->setTab(ABA_INFORMACAO);
            return;
        }
        if (!eh(LBLPROCESSO, "CONSULTAR") && !eh(LBLPROCESSO, "RELATORIO")) return;
        FRAOPCAO->show();
        if (prc(PRC_RELATORIO_SERVICO)) {
            // the chosen report stays readable and cannot be changed
            CMBOPCAO->show();
            CMBOPCAO->setEnabled(false);
        }
        LBLAJUDA->show();
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        // the party and the product kept stay shown as chosen
        (LBLCRS->text().isEmpty() ? paineis.FRARAZAOSOCIAL : paineis.FRAMOSTRARRS)->show();
        // Shown before OPTANALITICO_Click runs, because the catalogue applied there may hide the
        // date frame for some reports. Shown afterwards, it would undo that choice.
        paineis.FRADATAS->show();
        painel.OPTTIPO_SERVICO_Click();
        painel.OPTBUSCA_PNCLIENTE_Click();
        // The search for a product is offered only while none is chosen; with a code in LBLCODPROD
        // the argument is false.
        painel.mostrarBusca(painel.LBLCODPROD->text().isEmpty());
        // Used here as a setup step: each entry into a query state starts in the analytic form,
        // with the lists of the chosen report filled from the catalogue.
        OPTANALITICO_Click();
        const bool consulta = prc(PRC_CONSULTA_SERVICO);
        // A consultation offers no choice of form. The options are hidden after the analytic one
        // has been set, so the later code that reads them still finds a form.
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMRELATORIO, CMBRELATORIO, OPTANALITICO, OPTSINTETICO})
            w->setVisible(!consulta);
        // Both tests must hold, on the procedure and on the process, before the service order and
        // product tabs appear. A technician's report in a process outside these four shows only
        // its other tabs.
        if ((prc(PRC_RELATORIO_TECNICO) || prc(PRC_RELATORIO_SERVICO) || consulta) &&
            umDe(plataforma::Processo::lido(LBLPSE->text()),
                 {PSE_RELATORIOS_PRODUCAO, PSE_RELATORIOS_PENDENCIA, PSE_PRODUCAO_TECNICO, PSE_PENDENCIA_SERVICO})) {
            TABGERAL->setTabVisible(ABA_OS, true);
            FRAPESQUISA_FILTRO_OS->show();
            TABGERAL->setTabVisible(ABA_PRODUTO, true);
            FRAPESQUISA_FILTRO_PRODUTO->show();
        }
        if (prc(PRC_RELATORIO_TECNICO)) {
            TABGERAL->setTabVisible(ABA_TECNICO, true);
            FRAPESQUISA_FILTRO_TECNICO->show();
        }
        TABGERAL->setTabVisible(ABA_DETALHES, true);
        FRAPESQUISA_FILTRO_DETALHE->show();
        TABGERAL->setTabVisible(ABA_INFORMACAO, true);
        FRAINFORMACAO->show();
        // Selected last, after the catalogue and the tab changes, so that the user starts on the
        // search filters.
        TABGERAL->setTab(ABA_PESQUISA);
    });
}

void KORVANTE_FRMCSTRELEST::CMBSEL_Click()
{
    trap("K-0226-00009", "CMBPRODUTO_Click", [this] {
        // The object looks unused but lives until the handler ends, so what its constructor and
        // destructor do surrounds all the steps below.
        const TecladoDaLista teclado(*this, *CMBSEL);
        if (!guardarProcessoEscolhido()) return;
        // The state is written before INICIAR_TELA, which starts the screen again from it. A
        // report still needs its name chosen and goes to "INFORMAR"; a consultation goes straight
        // to its filters.
        switch (GRUPO_PROCEDIMENTO(LBLPRC->text())) {
            case GrupoProcedimento::Relatorio:
                LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
                break;
            case GrupoProcedimento::Consulta:
                LBLPROCESSO->setText(QStringLiteral("CONSULTAR"));
                break;
            case GrupoProcedimento::Outro:
                break;
        }
        INICIAR_TELA();
        // the technician's panel modes ("RELATORIO DO TECNICO", "CSTA DO TECNICO") have no report
        // of this program: the choice says so, as the other closed reports do, instead of starting
        // again with no word
        if (GRUPO_PROCEDIMENTO(LBLPRC->text()) == GrupoProcedimento::Outro) mensagem(MSG_REESTRUTURACAO);
    });
}

void KORVANTE_FRMCSTRELEST::CMBOPCAO_Click()
{
    escolherRelatorio("K-0226-00010");
}

void KORVANTE_FRMCSTRELEST::BTCANCELAR_Click()
{
    trap("K-0226-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCSTRELEST::BtSair_Click()
{
    trap("K-0226-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMCSTRELEST::BTAJUDA_Click()
{
    trap("K-0226-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMCSTRELEST::CMBORDENAR_Click()
{
    // A new order makes the result on the screen outdated, so it is withdrawn and the search is
    // offered again. An emptied combo is not a choice and does nothing.
    trap("K-0226-00500", "CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBGRID_Click()
{
    trap("K-0226-00502", "CMBGRID_Click", [this] {
        if (!CMBGRID->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMORDENAR_Click()
{
    trap("K-0226-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue({});
        SetFocus(CMBORDENAR);
    });
}

// ---------------------------------------------------------------------------------------------
// Catalogue, keys, check

void KORVANTE_FRMCSTRELEST::OPTANALITICO_Click()
{
    // Besides the click, MOSTRAR_OBJETOS calls this to prepare the query screen. The catalogue
    // describes the changes as optional parts, and a part that is absent leaves its control as it
    // was.
    trap("K-0226-00083", "OPTANALITICO_Click", [this] {
        OPTSINTETICO->setValue(false);
        OPTANALITICO->setValue(true);
        TABGERAL->setTabVisible(ABA_SINTETICO, false);
        FRAAGRUPAMENTO->hide();
        ATUALIZAR_PESQUISA();
        // The synthetic form may have hidden the order list and its caption, so coming back to the
        // analytic form has to show them.
        CMBORDENAR->show();
        LBLMORDENAR->show();
        // Read as a whole before the changes are applied, because one of them may rewrite LBLcREL,
        // which is itself an input of the lookup.
        const Catalogo c = CATALOGO_ANALITICO(LBLPRC->text(), LBLPSE->text(), LBLcREL->text(), CMBOPCAO->text());
        if (c.molduraDatas) paineis.FRADATAS->setVisible(*c.molduraDatas);
        if (c.ajuda) {
            LBLAJUDA->setText(*c.ajuda);
            LBLAJUDA->show();
        }
        if (c.informacao) FRAINFORMACAO->show();
        if (c.descricao) LBLMSG_INFORMACAO->setText(*c.descricao);
        // This can replace the report code that was just used for the lookup. The search and print
        // routes read the label later and so work with the new one.
        if (c.cREL) LBLcREL->setText(*c.cREL);
        if (c.perfil) LBLPERFIL->setText(*c.perfil);
        if (c.datas) {
            paineis.CMBFILTRO->Clear();
            for (const QString& coluna : c.datas->colunas) paineis.CMBFILTRO->AddItem(coluna);
            paineis.CMBFILTRO->setTextValue(c.datas->texto);
            // Three cases: absent leaves the date column list as it is, true disables it and false
            // enables it. The double star is needed because the value is an optional bool; testing
            // the optional alone would take a false for a lock.
            if (c.datas->travado) paineis.CMBFILTRO->setEnabled(!*c.datas->travado);
            paineis.CMBFILTRO_Click();
        }
        if (c.ordenar) preencher(*CMBORDENAR, *c.ordenar);
        if (c.grid) preencher(*CMBGRID, *c.grid);
        if (c.relatorio) preencher(*CMBRELATORIO, *c.relatorio);
        if (c.buscaPnCliente) painel.OPTBUSCA_PNCLIENTE_Click();
    });
}

// Switches to the summed form and refills the lists from its own catalogue, which depends on the
// process and the report code but not on the report's name.
void KORVANTE_FRMCSTRELEST::OPTSINTETICO_Click()
{
    // no trap of its own: an error goes to the trap of the handler that ran it
    OPTSINTETICO->setValue(true);
    OPTANALITICO->setValue(false);
    TABGERAL->setTabVisible(ABA_SINTETICO, true);
    FRAAGRUPAMENTO->show();
    // the summed report is another result: the search is offered again
    ATUALIZAR_PESQUISA();
    const CatalogoSintetico s = CATALOGO_SINTETICO(LBLPSE->text(), LBLcREL->text());
    // A process without a synthetic catalogue keeps the lists as they were. The grouping tab is
    // visible by now but is not brought to the front.
    if (!s.aplicado) return;
    preencher(*CMBGRID, s.grid);
    paineis.CMBFILTRO->Clear();
    for (const QString& coluna : s.datas.itens) paineis.CMBFILTRO->AddItem(coluna);
    if (!s.datas.itens.isEmpty()) paineis.CMBFILTRO->setTextValue(s.datas.texto);
    paineis.CMBFILTRO_Click();
    CMBRELATORIO->Clear();
    for (const QString& r : s.relatorio) CMBRELATORIO->AddItem(r);
    if (s.relatorioTexto) CMBRELATORIO->setTextValue(*s.relatorioTexto);
    // Where the catalogue asks for no order, the list is hidden and keeps its content; in the
    // other case it is rebuilt. OPTANALITICO_Click shows it again.
    if (s.ocultarOrdenar) {
        CMBORDENAR->hide();
        LBLMORDENAR->hide();
    } else {
        CMBORDENAR->Clear();
        for (const QString& o : s.ordenar) CMBORDENAR->AddItem(o);
        if (s.ordenarTexto) CMBORDENAR->setTextValue(*s.ordenarTexto);
    }
    for (Marcador* caixa : {CHKAGRP_NFFAT, CHKAGRP_NFS, CHKAGRP_SITITEM, CHKAGRP_STATUS}) caixa->hide();
    TABGERAL->setTab(ABA_SINTETICO);
}

// Takes all the grouping boxes in one reading. The columns of the production grid, its filter and
// the report key are built from this method, so a new box must be copied here to count in any of
// them.
AgrupamentoSintetico KORVANTE_FRMCSTRELEST::agrupamentos() const
{
    // a grey box is not ticked
    const auto v = [](const Marcador* c) { return c->Value() == 1; };
    AgrupamentoSintetico a;
    a.DATA = v(CHKAGRP_DATA);
    a.RAZAO = v(CHKAGRP_RAZAO);
    a.PRODUTO = v(CHKAGRP_PRODUTO);
    a.PRODUTO_EQP = v(CHKAGRP_PRODUTO_EQP);
    a.NOTAENTRADA = v(CHKAGRP_NOTAENTRADA);
    a.SETOR = v(CHKAGRP_SETOR);
    a.SITITEM = v(CHKAGRP_SITITEM);
    a.CCSP = v(CHKAGRP_CCSP);
    a.NFFAT = v(CHKAGRP_NFFAT);
    a.NFS = v(CHKAGRP_NFS);
    a.OCC = v(CHKAGRP_OCC);
    a.STATUS = v(CHKAGRP_STATUS);
    return a;
}

void KORVANTE_FRMCSTRELEST::IDENTIFICAR_RELATORIO()
{
    // Passes the chosen filters and grouping boxes on with estado, whose CHAVE_RELATORIO later
    // helps to pick the printout. FiltrosChave is filled by position with texts only, so a swapped
    // pair would compile and give a wrong key.
    trap("K-0226-00087", "IDENTIFICAR_RELATORIO", [this] {
        FiltrosChave f{
            LBLCRS->text(), LBLCCSP->text(),   TXTNR_NFE->text(), LBLNR_OCC->text(), painel.LBLCODPROD->text(),
            LBLEQP->text(), LBLcSetor->text(), LBLSPS->text()};
        reports::IDENTIFICAR_RELATORIO(estado, f, OPTSINTETICO->Value(), agrupamentos());
    });
}

void KORVANTE_FRMCSTRELEST::CONSISTE()
{
    // Answers through the global G_VER: "VER" means the request was refused, and BTPESQUISAR_Click
    // stops on it. It is emptied first, since a refusal left from an earlier check would block a
    // request that is now complete.
    trap("K-0226-00007", "CONSISTE", [this] {
        G_VER.clear();
        PedidoRelatorio p;
        p.PRC = LBLPRC->text();
        p.PSE = LBLPSE->text();
        p.cREL = LBLcREL->text();
        p.OPCAO = CMBOPCAO->text();
        p.CRS = LBLCRS->text();
        p.tipoData = paineis.CMBDATA->text();
        p.data = paineis.MSKDATA->text();
        p.dataInicio = paineis.MSKDATAINICIO->text();
        p.dataFim = paineis.MSKDATAFIM->text();
        p.partnumber = painel.LBLCODIGO->text();
        p.pecaDigitada = painel.TXTCODPECA->text();
        p.tecnico = CMBTECNICO->text();
        p.codigoTecnico = LBLCF_TEC->text();
        // The rules live in CONSISTE_RELATORIO, which sees only texts. What comes back names the
        // way to tell the user and the field to return to, and the two switches turn that into
        // controls.
        if (const auto recusa = CONSISTE_RELATORIO(p)) {
            switch (recusa->forma) {
                case FormaRecusa::Mensagem:
                    mensagem(recusa->texto);
                    break;
                case FormaRecusa::AvisoCampo:
                    services::AVISAR_CAMPO_OBRIGATORIO(*paineis.CMBDATA, recusa->texto);
                    break;
                case FormaRecusa::AvisoLista:
                    services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTECNICO, *LBLCF_TEC, recusa->texto);
                    break;
            }
            // The focus moves after the notice, so the cursor ends on the field to be corrected. A
            // part number and a part typed by hand share one box, hence the two joined cases.
            switch (recusa->foco) {
                case FocoRecusa::Partnumber:
                case FocoRecusa::Peca:
                    SetFocus(painel.TXTCODPECA);
                    break;
                case FocoRecusa::Tecnico:
                    SetFocus(CMBTECNICO);
                    break;
                case FocoRecusa::Nenhum:
                    break;
            }
            G_VER = QStringLiteral("VER");
            return;
        }
        // The date check runs only when a kind of date was chosen and nothing else was refused, so
        // the user meets one complaint at a time.
        if (!paineis.CMBDATA->text().isEmpty()) paineis.CONSISTE_TEMPO();
    });
}

// ---------------------------------------------------------------------------------------------
// Search, print, export

void KORVANTE_FRMCSTRELEST::ATUALIZAR_PESQUISA()
{
    // Marks the shown result as out of date after a change of filter, order or form. Print and
    // export are withdrawn with it, so they are not offered for rows that no longer match the
    // screen. The rows themselves stay in the grid until the next search.
    trap("K-0226-00003", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

// Connects the procedure names given by ROTA_PESQUISA to the methods that run them. The key has to
// match the route's text exactly: "CARREGAR_GRIDRELATORIO_SERVIÇO" has a cedilla while its method
// has none. A new step needs an entry here.
std::map<QString, void (KORVANTE_FRMCSTRELEST::*)()> KORVANTE_FRMCSTRELEST::procedimentos() const
{
    using T = KORVANTE_FRMCSTRELEST;
    return {{QStringLiteral("RELATORIO_PRODUCAOMENSAL"), &T::RELATORIO_PRODUCAOMENSAL},
            {QStringLiteral("GERAR_RELATORIO_ENTROUMES"), &T::GERAR_RELATORIO_ENTROUMES},
            {QStringLiteral("GRAVAR_RELATORIO_SERV_ENTROUMES"), &T::GRAVAR_RELATORIO_SERV_ENTROUMES},
            {QStringLiteral("GERAR_RELATORIO_07"), &T::GERAR_RELATORIO_07},
            {QStringLiteral("GRAVAR_RELATORIO_SERV_PREVISAO"), &T::GRAVAR_RELATORIO_SERV_PREVISAO},
            {QStringLiteral("GERAR_RELATORIO_08"), &T::GERAR_RELATORIO_08},
            {QStringLiteral("GRAVAR_RELATORIO_SERV_PENDTE"), &T::GRAVAR_RELATORIO_SERV_PENDTE},
            {QStringLiteral("GERAR_RELATORIO_06"), &T::GERAR_RELATORIO_06},
            {QStringLiteral("GRAVAR_RELATORIO_SERV_SAIUMES"), &T::GRAVAR_RELATORIO_SERV_SAIUMES},
            {QStringLiteral("RELATORIO_DEFEITO"), &T::RELATORIO_DEFEITO},
            {QString::fromUtf8("CARREGAR_GRIDRELATORIO_SERVIÇO"), &T::CARREGAR_GRIDRELATORIO_SERVICO},
            {QStringLiteral("GERAR_RELATORIO_CONSUMO_TOTAL_PECA"), &T::GERAR_RELATORIO_CONSUMO_TOTAL_PECA},
            {QStringLiteral("GERAR_RELATORIO_CONSUMO_GERAL_PECA"), &T::GERAR_RELATORIO_CONSUMO_GERAL_PECA},
            {QStringLiteral("GERAR_RELATORIO_FINANCEIRO"), &T::GERAR_RELATORIO_FINANCEIRO},
            {QStringLiteral("CARREGAR_GRIDGARANTIA_SERVICO"), &T::CARREGAR_GRIDGARANTIA_SERVICO},
            {QStringLiteral("CARREGAR_GRIDPDCIA_SERVICO_1"), &T::CARREGAR_GRIDPDCIA_SERVICO_1},
            {QStringLiteral("CARREGAR_RELATORIO_PDCIASERVICO"), &T::CARREGAR_RELATORIO_PDCIASERVICO},
            {QStringLiteral("CARREGAR_GRIDFICHATECNICA"), &T::CARREGAR_GRIDFICHATECNICA}};
}

void KORVANTE_FRMCSTRELEST::BTPESQUISAR_Click()
{
    trap("K-0226-00022", "BTPESQUISAR_Click", [this] {
        CONSISTE();
        // CONSISTE returns nothing, so the global is the only word on its outcome. Without this
        // test a refused request would still be searched.
        if (G_VER == QLatin1String("VER")) return;
        contagem.reset();
        const RotaPesquisa rota = ROTA_PESQUISA(LBLPRC->text(), LBLPSE->text(), LBLcREL->text(), CMBOPCAO->text());
        const auto tabela = procedimentos();
        // Calls a step by its name on this screen. A name missing from the table is passed over,
        // and the route goes on to its next step.
        const auto rodar = [&](const QString& nome) {
            if (const auto p = tabela.find(nome); p != tabela.end()) (this->*(p->second))();
        };
        // A statistic (its steps end with the service-report grid): its driver and summary writer
        // run as one unit of work under the statistic's lock, taken by the driver, so that two
        // workstations running it each leave a whole row; the grid and its messages come after.
        const QString grade = QString::fromUtf8("CARREGAR_GRIDRELATORIO_SERVIÇO");
        // The emptiness test must come first, since back() may not be called on an empty list. In
        // a route of three steps, mid(0, 2) takes the first two into the unit of work and the
        // third, the grid, runs after it.
        if (!rota.procedimentos.isEmpty() && rota.procedimentos.back() == grade) {
            {
                // The inner braces end the unit of work before the grid step, so the grid reads
                // what was committed. Taking them away would keep the unit open while the grid and
                // its messages are on the screen.
                db::UnidadeTrabalho unidade;
                for (const QString& nome : rota.procedimentos.mid(0, rota.procedimentos.size() - 1)) rodar(nome);
                unidade.commit();
            }
            rodar(grade);
        } else {
            for (const QString& nome : rota.procedimentos) rodar(nome);
        }
        if (rota.mensagemReestruturacao) mensagem(MSG_REESTRUTURACAO);
        // the same search is not run twice, whatever it found: a filter changed offers it again
        if (rota.ocultarPesquisa) BTPESQUISAR->hide();
    });
}

void KORVANTE_FRMCSTRELEST::BTIMPRIMIR_Click()
{
    // The first two functions reset and read impressoes, the counter that IMPRESSAO raises for
    // each copy that went through. The third looks the printout up with the same arguments as
    // IMPRESSAO; if one of the two changes, the check and the printing could disagree.
    trap("K-0226-00101", "BTIMPRIMIR_Click", [this] {
        imprimirCopias(
            *BTIMPRIMIR, [this] { impressoes = 0; }, [this] { return impressoes; },
            // a selection whose printout is not there says so before the printer dialog, in one
            // box naming the filters it needs where that can be said
            [this] {
                return IMPRESSO_RELATORIO(ROTA_IMPRESSAO(LBLPRC->text(), LBLPSE->text(), LBLcREL->text(),
                                                         CMBRELATORIO->text(), OPTSINTETICO->Value(),
                                                         estado.CHAVE_RELATORIO)) != nullptr;
            },
            [this] { return RECUSA_IMPRESSAO(LBLPSE->text(), CMBRELATORIO->text()); });
    });
}

void KORVANTE_FRMCSTRELEST::IMPRESSAO()
{
    // Prints one copy. The route is worked out again from the screen, and when it leads to no
    // printout the method ends without raising the counter.
    trap("K-0226-00102", "IMPRESSAO", [this] {
        const QString nome = ROTA_IMPRESSAO(LBLPRC->text(), LBLPSE->text(), LBLcREL->text(), CMBRELATORIO->text(),
                                            OPTSINTETICO->Value(), estado.CHAVE_RELATORIO);
        const services::MembroQuadro* membro = IMPRESSO_RELATORIO(nome);
        if (!membro) return;
        // each copy prints a snapshot of the grid taken as it starts
        plataforma::ui::ModeloGrade retrato;
        services::grade::copiarTextos(*GRIDDADOS, retrato);
        bool impresso = false;
        // The inner trap carries the code and name of the printout itself, so an error is reported
        // under that name and not under IMPRESSAO. The flag is set after the print call, so a
        // failed copy is not counted.
        ui::trap(this, membro->erro, membro->nomeGuardado, [&] {
            services::IMPRIMIR_QUADRO(*membro, leitorImpressao(), retrato);
            impresso = true;
        });
        if (impresso) ++impressoes;
    });
}

services::LeitorTela KORVANTE_FRMCSTRELEST::leitorImpressao() const
{
    // Gives the printout its texts by name. Three names are answered from the state and the
    // options, the others from the caption of the control so named, and an unknown name gives an
    // empty text. The function captures this screen and must not outlive it.
    return [this](const QString& nome) {
        if (nome == QLatin1String("CHAVE_RELATORIO")) return estado.CHAVE_RELATORIO;
        if (nome == QLatin1String("CHAVE_AGRUPAMENTO")) return estado.CHAVE_SINTETICO;
        if (nome == QLatin1String("FORMA_RELATORIO"))
            return OPTANALITICO->Value()   ? QStringLiteral("ANALITICO")
                   : OPTSINTETICO->Value() ? QStringLiteral("SINTETICO")
                                           : QString();
        return temControle(nome) ? legenda(nome) : QString();
    };
}

void KORVANTE_FRMCSTRELEST::ajustarGrade(const std::vector<ColunaProducao>& colunas)
{
    ajustarColunas(*GRIDDADOS, colunas);
}

// Moves the tab, its frame and the grid together. The result tab is selected only when it is
// shown; when it is hidden, no other tab is chosen here.
void KORVANTE_FRMCSTRELEST::mostrarResultado(bool mostrar)
{
    TABGERAL->setTabVisible(ABA_RESULTADO, mostrar);
    FRARESULTADO->setVisible(mostrar);
    GRIDDADOS->setVisible(mostrar);
    if (mostrar) TABGERAL->setTab(ABA_RESULTADO);
}

long long KORVANTE_FRMCSTRELEST::mostrarLinhas(const std::vector<QStringList>& linhas,
                                               const std::function<void()>& ajustarVazio,
                                               std::optional<long long> total, bool ocultarPesquisa)
{
    // An empty result is told to the user, its buttons are hidden and the caller's function lays
    // the grid out again before the tab is hidden. The search button is not touched on this path,
    // even when ocultarPesquisa is true.
    if (linhas.empty()) {
        GRIDDADOS->setRows(1);
        mensagem(MSG_NAO_LOCALIZADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        for (QWidget* w : std::initializer_list<QWidget*>{BTIMPRIMIR, BTEXCEL, LBLITENSELECIONADOS}) w->hide();
        ajustarVazio();
        mostrarResultado(false);
        return 0;
    }
    long long contador = 0;
    // The counter is handed in at 0 and filled while the rows are written. The state, the caption
    // and the returned value all use it: three rows give "Foram selecionados >> 3 Items".
    preencherLinhas(*GRIDDADOS, linhas, contador);
    estado.QTDE_ITENS_SELECIONADOS = contador;
    BTIMPRIMIR->show();
    BTEXCEL->show();
    if (ocultarPesquisa) BTPESQUISAR->hide();
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(contador));
    LBLITENSELECIONADOS->show();
    // a list without a total shows no "QTDE  TOTAL" caption over nothing
    if (total) {
        LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(*total));
        LBLQTDE_REG->show();
    } else {
        LBLQTDE_REG->hide();
    }
    mostrarResultado(true);
    return contador;
}

void KORVANTE_FRMCSTRELEST::BTEXCEL_Click()
{
    // The button goes away after the export and comes back when a later search fills the grid
    // through mostrarLinhas.
    trap("K-0226-00009", "BTEXCEL_Click", [this] {
        // the workbook is named after the report it holds
        services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, TITULO_EXPORTACAO(CMBOPCAO->text(), CMBSEL->text()), QString());
        BTEXCEL->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The monthly production report

void KORVANTE_FRMCSTRELEST::ajustarProducao()
{
    // The count and the value belong to the previous result and are reset with the grid, so an
    // empty search does not leave old totals in the state.
    estado.QTDE_ITENS_SELECIONADOS = 0;
    estado.VALOR_TOTAL_RELATORIO = Decimal();
    BTIMPRIMIR->hide();
    GRIDDADOS->Clear();
    // The analytic option is asked first and wins if both were set. The same order is used in
    // filtroProducao, which keeps the columns and the rows in the same form.
    const FormaRelatorio forma = OPTANALITICO->Value()   ? FormaRelatorio::Analitica
                                 : OPTSINTETICO->Value() ? FormaRelatorio::Sintetica
                                                         : FormaRelatorio::Nenhuma;
    const auto colunas = COLUNAS_PRODUCAO(forma, agrupamentos(), eh(LBLTIPOCST_RS, "MATRIZ + FILIAL"));
    if (colunas.empty()) return;  // neither form: the grid keeps its shape, its cells emptied
    ajustarColunas(*GRIDDADOS, colunas);
}

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO()
{
    trap("K-0226-00049", "AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO", [this] { ajustarProducao(); });
}

// Fills the date, party and invoice fields of whatever filter is passed in, since it works on the
// FiltroParteData part alone. Whether a party was chosen is taken from the name shown, while the
// codes come from their labels.
void KORVANTE_FRMCSTRELEST::lerParteData(FiltroParteData& f) const
{
    f.colunaData = paineis.CMBFILTRO->text();
    f.tipoData = paineis.CMBDATA->text();
    f.data = paineis.MSKDATA->text();
    f.dataInicio = paineis.MSKDATAINICIO->text();
    f.dataFim = paineis.MSKDATAFIM->text();
    f.razaoEscolhida = !paineis.CMBRAZAOSOCIAL->text().isEmpty();
    f.IDtRS = LBLIDtRS->text();
    f.CRS = LBLCRS->text();
    f.CMZ = LBLCMZ->text();
    f.matrizFilial = eh(LBLTIPOCST_RS, "MATRIZ + FILIAL");
    f.NR_NFE = TXTNR_NFE->text();
    f.DT_NFE = MSKDT_NFE->text();
}

// Copies the screen into a plain filter, so the query works on texts and flags without touching a
// control. The values are those of the moment of the call; a later change on the screen does not
// reach a search already started.
FiltroProducao KORVANTE_FRMCSTRELEST::filtroProducao() const
{
    FiltroProducao f;
    f.cREL = LBLcREL->text();
    f.forma = OPTANALITICO->Value()   ? FormaRelatorio::Analitica
              : OPTSINTETICO->Value() ? FormaRelatorio::Sintetica
                                      : FormaRelatorio::Nenhuma;
    f.caixas = agrupamentos();
    lerParteData(f);
    f.DOC_FISCAL = TXTDOCFISCAL->text();
    f.DT_DOC_FISCAL = MSKDTDOCFISCAL->text();
    f.CODPROD = painel.LBLCODPROD->text();
    f.cSetor = LBLcSetor->text();
    f.cDepto = LBLcDepto->text();
    f.NR_OCC = LBLNR_OCC->text();
    return f;
}

void KORVANTE_FRMCSTRELEST::RELATORIO_PRODUCAOMENSAL()
{
    trap("K-0226-00031", "RELATORIO_PRODUCAOMENSAL", [this] {
        // Has to run before the rows are loaded: it clears the grid, resets the totals and lays
        // out the columns for the chosen form.
        AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO();
        // Counts as synthetic only when the analytic option is off, in line with the precedence
        // used for the columns and the filter.
        const bool sintetico = OPTSINTETICO->Value() && !OPTANALITICO->Value();
        if (sintetico) IDENTIFICAR_RELATORIO();
        // The namespace prefix selects the free function that runs the query; without it the name
        // would mean this method.
        const ResultadoProducao r = reports::RELATORIO_PRODUCAOMENSAL(filtroProducao());
        // Only the summed form passes a total, so the analytic list hides that caption. With no
        // rows, the grid is laid out a second time by the function given here.
        mostrarLinhas(
            celulasDe(r.linhas), [this] { AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO(); },
            sintetico ? std::optional<long long>(r.total) : std::nullopt);
    });
}

}  // namespace reports
