/*
 * Handles the search filters shared by the pending-items screens: department, service, status,
 * purchase order, unit numbers, fiscal documents and equipment. The building methods create the
 * controls, and ligarFiltrosComuns then ties them to their handlers. A choice typically looks up
 * the code of the chosen text, keeps it in a label, hides a grouping the filter makes pointless
 * and offers the search again through ATUALIZAR_PESQUISA. A click on a caption empties the text
 * and its code together and mostly goes through reoferecer, which acts only if the screen's modo
 * asks for it. The error codes that differ between screens come from armadilhas.
 */
#include "TelaFiltrosPendencias.h"
#include "codigos.h"

#include "filtros_rmr.h"

#include "services/datas.h"
#include "services/ordem_compra_cliente.h"
#include "services/portao_os.h"

#include "core/consultas.h"

#include <functional>
#include <limits>
#include <tuple>
#include <vector>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

constexpr int L = 11520, A = 6300;  // a page's frame

// A typed number that fits the stored 32-bit keys, else nothing.
bool numeroGuardavel(const QString& texto)
{
    // An empty text or one such as "12A" fails the conversion and is refused. Reading into 64 bits
    // first lets the range test decide: 2147483647 passes, 2147483648 does not.
    bool ok = false;
    const long long n = texto.toLongLong(&ok);
    return ok && n >= 0 && n <= std::numeric_limits<int>::max();
}

// The keys of the order and its item: digits and Backspace pass, Enter offers the search, comma
// and full stop never; other characters only for the order's text.
void teclaOcc(int& KeyAscii, bool somenteNumero, const std::function<void()>& atualizar)
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == 13) {
        atualizar();
        return;
    }
    // A key set to zero is dropped. With somenteNumero false the letter A passes and a comma does
    // not; with it true both are dropped.
    if (KeyAscii == ',' || KeyAscii == '.' || somenteNumero) KeyAscii = 0;
}

}  // namespace

void TelaFiltrosPendencias::reoferecer()
{
    // The mild form of ATUALIZAR_PESQUISA, used where a change need not withdraw the list on every
    // screen. Without the flag the result stays as it is.
    if (modo.reoferecerSempre) ATUALIZAR_PESQUISA();
}

void TelaFiltrosPendencias::teclaNumero(int& KeyAscii)
{
    // Enter offers the search and is passed on; Backspace and digits pass, the rest is dropped.
    // The date box of the third-party note uses it too, its slashes being supplied by the mask.
    if (KeyAscii == 13) ATUALIZAR_PESQUISA();
    else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
}

void TelaFiltrosPendencias::ocultarAgrupamento(Marcador* caixa, bool ocultar) const
{
    // Hiding always unticks, since a box left ticked out of sight would remain a grouping the user
    // cannot see or undo. Showing keeps the tick unless modo.desmarcarAoMostrar is set.
    if (ocultar || modo.desmarcarAoMostrar) caixa->setValue(0);
    caixa->setVisible(!ocultar);
}

void TelaFiltrosPendencias::codigoDaLista(Combo* lista, const char* tabela, const char* coluna, const char* codigo,
                                          Rotulo* rotulo)
{
    // Finds the code belonging to the text now in the list and writes it to the label as a decimal
    // number. Callers return first on an empty text, so no lookup is made for a blank choice.
    // Table and column names must be plain Latin-1.
    rotulo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        lista, QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(codigo))));
}

void TelaFiltrosPendencias::dataDigitada(MascaraEdicao* caixa)
{
    // A date never filled in withdraws nothing. The test uses the same blank value that a refused
    // date is reset to, so after a refusal the user can leave the box empty and is not sent back
    // to it again.
    if (caixa->text() == DATA_VAZIA) return;
    if (services::VALIDAR_DATA(caixa->text())) {
        ATUALIZAR_PESQUISA();
        return;
    }
    // A refused date is wiped, not left to be searched by, and the focus returns for another try.
    // The search is not offered on this path.
    caixa->setTextValue(DATA_VAZIA);
    SetFocus(caixa);
}

void TelaFiltrosPendencias::ligarFiltrosComuns()
{
    // Run this only after the controls exist and armadilhas is filled. Captions found by name are
    // dereferenced at once, and the loops below copy control pointers and error codes into the
    // handlers, so values set later would not reach them.
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    LBLMDEPTO->Click = [this] { LBLMDEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    // Drops each typed key: the sector can only be picked from the list, because its code is
    // looked up from an exact entry.
    CMBNOME_SETOR->KeyPress = [this](int& k) {
        trap(armadilhas.setorTecla.codigo, armadilhas.setorTecla.nome, [&] { k = 0; });
    };
    LBLMSETOR->Click = [this] { LBLMSETOR_Click(); };
    CMBNOME_CCSP->Click = [this] { CMBNOME_CCSP_Click(); };
    LBLMCCSP->Click = [this] { LBLMCCSP_Click(); };
    CMBSERVICO->Click = [this] { CMBSERVICO_Click(); };
    LBLMSERVICO->Click = [this] { LBLMSERVICO_Click(); };
    LBLMSPS->Click = [this] { LBLMSPS_Click(); };
    CMBTIPO_OCC->Click = [this] { CMBTIPO_OCC_Click(); };
    LBLMTIPO_OCC->Click = [this] { LBLMTIPO_OCC_Click(); };
    OPTOCC->Click = [this] { OPTOCC_Click(); };
    OPTNR_OCC->Click = [this] { OPTNR_OCC_Click(); };
    TXTOCC->KeyPress = [this](int& k) { TXTOCC_KeyPress(k); };
    LBLMPESQUISA_OCC->Click = [this] { LBLMPESQUISA_OCC_Click(); };
    TXTItemOCC->KeyPress = [this](int& k) { TXTItemOCC_KeyPress(k); };
    TXTItemOCC->LostFocus = [this] { TXTItemOCC_LostFocus(); };
    LBLmItemOCC->Click = [this] { LBLmItemOCC_Click(); };
    CMBSIT_ITEM->Click = [this] { CMBSIT_ITEM_Click(); };
    // This caption has no member of its own, so it is reached by its object name; renaming the
    // control in a screen's layout breaks the link.
    findChild<Rotulo*>(QStringLiteral("LBLMSITITEM"))->Click = [this] { LBLMSITITEM_Click(); };
    CMBST_DEV->Click = [this] { CMBST_DEV_Click(); };
    CMBDM->Click = [this] { CMBDM_Click(); };
    CMBSITUACAO_OS->Click = [this] { CMBSITUACAO_OS_Click(); };
    CMBSITUACAO_PRODUTO->Click = [this] { CMBSITUACAO_PRODUTO_Click(); };
    // the clear labels of the situations kept by their code or text
    for (auto [legenda, a, lista, rotulo] : std::initializer_list<std::tuple<const char*, Armadilha, Combo*, Rotulo*>>{
             {"LBLMStDEV", {"K-0151-05159", "LBLMStDEV_Click"}, CMBST_DEV, LBLStDEV},
             {"LBLMSITPROD", {"K-0151-05161", "LBLMSITPROD_Click"}, CMBSITUACAO_PRODUTO, LBLS_PROD},
             {"LBLMDM", {"K-0151-05163", "LBLMDM_Click"}, CMBDM, nullptr},
             {"LBLMSIT_OS", armadilhas.limparSitOs, CMBSITUACAO_OS, LBLSIT_OS}})
        findChild<Rotulo*>(QString::fromLatin1(legenda))->Click = [this, a, lista, rotulo] {
            // One body serves the four captions. The loop's values are captured by copy because
            // the handler runs long after the loop has ended.
            trap(a.codigo, a.nome, [this, lista, rotulo] {
                lista->setTextValue({});
                // CMBDM has no code label, its row carries a null pointer, and only its text is
                // emptied.
                if (rotulo) rotulo->clear();
                reoferecer();
            });
        };

    // the unit numbers and their clear labels
    const std::array<std::tuple<const char*, CaixaTexto*, Rotulo*, void (TelaFiltrosPendencias::*)()>, 4> unidades{
        {{"LBLMOS", TXTNR_OS, LBLOS, &TelaFiltrosPendencias::TXTNR_OS_LostFocus},
         {"LBLMCTRLI", TXTCTRL_INTERNO, LBLCTRLI, &TelaFiltrosPendencias::TXTCTRL_INTERNO_LostFocus},
         {"LBLMSERIE", TXTSERIE_PECA, LBLSERIE, &TelaFiltrosPendencias::TXTSERIE_PECA_LostFocus},
         {"LBLMSERIALCLI", TXTSERIAL_CLIENTE, LBLSERIAL, &TelaFiltrosPendencias::TXTSERIAL_CLIENTE_LostFocus}}};
    // The index joins a row of the table to its error code in limparUnidade. The order is work
    // order, internal control, part series, client serial, and the leave handlers use the same
    // positions 0 to 3 in armadilhas.unidade; move a row and its errors are reported under another
    // box's code.
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        const auto [legenda, caixa, rotulo, saida] = unidades[i];
        // The table holds pointers to member functions, so the handler needs this object to call
        // the right one.
        caixa->LostFocus = [this, saida] { (this->*saida)(); };
        const Armadilha a = armadilhas.limparUnidade[i];
        findChild<Rotulo*>(QString::fromLatin1(legenda))->Click = [this, a, caixa, rotulo] {
            trap(a.codigo, a.nome, [this, caixa, rotulo] {
                caixa->clear();
                rotulo->clear();
                reoferecer();
            });
        };
    }

    // the fiscal documents
    TXTNR_NFE->KeyPress = [this](int& k) { TXTNR_NFE_KeyPress(k); };
    TXTNR_NFE->LostFocus = [this] { TXTNR_NFE_LostFocus(); };
    MSKDT_NFE->KeyPress = [this](int& k) { MSKDT_NFE_KeyPress(k); };
    LBLMDOCTERCEIRO->Click = [this] { LBLMDOCTERCEIRO_Click(); };
    // Both document dates go through dataDigitada and differ only in the box and the error code,
    // which is read when the event comes, not when it is wired.
    MSKDT_NFE->LostFocus = [this] {
        trap(armadilhas.dataNfe.codigo, armadilhas.dataNfe.nome, [this] { dataDigitada(MSKDT_NFE); });
    };
    TXTDOCFISCAL->KeyPress = [this](int& k) { TXTDOCFISCAL_KeyPress(k); };
    MSKDTDOCFISCAL->LostFocus = [this] {
        trap(armadilhas.dataDoc.codigo, armadilhas.dataDoc.nome, [this] { dataDigitada(MSKDTDOCFISCAL); });
    };
    CMBMODELOFISCAL->Click = [this] { CMBMODELOFISCAL_Click(); };
    findChild<Rotulo*>(QStringLiteral("LBLMDOCUMENTO"))->Click = [this] { LBLMDOCUMENTO_Click(); };
    OPTNF_SAIDA->Click = [this] { OPTNF_SAIDA_Click(); };
    OPTNF_ENTRADA->Click = [this] { OPTNF_ENTRADA_Click(); };

    // the equipment cascade
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBMARCA->Click = [this] { CMBMARCA_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
}

// ----- layout both screens draw alike

void TelaFiltrosPendencias::criarDeptoSetor(QWidget* moldura)
{
    tabela<Rotulo>(moldura, {{&LBLMDEPTO, "LBLMDEPTO", 120, 240, 1300, 285, "Departamento"},
                             {&LBLMSETOR, "LBLMSETOR", 120, 560, 1300, 285, "Setor"}});
    tabela<Combo>(moldura, {{&CMBNOME_DEPTO, "CMBNOME_DEPTO", 1500, 200, 3900, 315},
                            {&CMBNOME_SETOR, "CMBNOME_SETOR", 1500, 520, 3900, 315}});
}

void TelaFiltrosPendencias::criarNotaTerceiro(const DesenhoPesquisa& d)
{
    tabela<Rotulo>(FRANOTAENTRADA, {{&LBLMDOCTERCEIRO, "LBLMDOCTERCEIRO", 120, d.topoLegendaNfe, 5300, 285,
                                     "NFE-Nota de Entrada- NFe Saida-Terceiros"}});
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNR_NFE, "TXTNR_NFE", 120, d.topoCaixasNfe, 2000, 315}});
    tabela<MascaraEdicao>(FRANOTAENTRADA, {{&MSKDT_NFE, "MSKDT_NFE", 2300, d.topoCaixasNfe, 1500, 315}});
    // The mask supplies the slashes, which is why the key handler can refuse everything but
    // digits, Backspace and Enter.
    MSKDT_NFE->setMaskValue("##/##/####");
}

void TelaFiltrosPendencias::criarOrdemCompra(const DesenhoPesquisa& d)
{
    // The drawing measures and captions that differ between screens come in through d; the fixed
    // numbers are common to both.
    tabela<Rotulo>(FRAOCC, {{&LBLMTIPO_OCC, "LBLMTIPO_OCC", 120, 240, 1300, 285, "TIPO DE OCC .:"},
                            {&LBLMPESQUISA_OCC, "LBLMPESQUISA_OCC", 120, 600, 1000, 285, d.legendaOcc},
                            {&LBLDT_VAL, "LBLDT_VAL", 120, 940, d.larguraValidade, 285},
                            {&LBLmItemOCC, "LBLmItemOCC", d.xItemOcc, 600, d.larguraItemOcc, 285, d.legendaItemOcc}});
    tabela<Combo>(FRAOCC, {{&CMBTIPO_OCC, "CMBTIPO_OCC", 1500, 200, 3900, 315}});
    // the offered entry mode shows apart from the validity line
    tabela<Opcao>(FRAOCC, {{&OPTOCC, "OPTOCC", 3300, 940, 900, 285, "OCC"},
                           {&OPTNR_OCC, "OPTNR_OCC", 4250, 940, 1000, 285, "NR OCC"}});
    tabela<CaixaTexto>(FRAOCC,
                       {{&TXTOCC, "TXTOCC", 1200, 560, 2000, 315}, {&TXTItemOCC, "TXTItemOCC", 3960, 560, 900, 315}});
    // Starts in the text mode: OPTNR_OCC is then off, and TXTOCC_KeyPress lets letters through
    // until the user picks the number mode.
    OPTOCC->setValue(true);
}

void TelaFiltrosPendencias::criarOpcoesRelatorio()
{
    // Only drawn here: ligarFiltrosComuns gives these two options no handler, so the screen has to
    // connect them itself.
    tabela<Opcao>(FRARELATORIO, {{&OPTANALITICO, "OPTANALITICO", 120, 240, 1400, 285, "Analitico"},
                                 {&OPTSINTETICO, "OPTSINTETICO", 1600, 240, 1400, 285, "Sintetico"}});
}

void TelaFiltrosPendencias::criarListasRelatorio(const DesenhoPesquisa& d)
{
    tabela<Rotulo>(FRARELATORIO,
                   {{&LBLMRELATORIO, "LBLMRELATORIO", 120, 600, d.larguraLegendaRelatorio, 285, "Relatorio"},
                    {&LBLGRIDSEL, "LBLGRIDSEL", 2900, 600, d.larguraGridSel, 285, "Grid Sel"},
                    {&LBLMORDENAR, "LBLMORDENAR", 120, 1000, 1300, 285, "Ordenar Por.:"}});
    tabela<Combo>(FRARELATORIO, {{&CMBRELATORIO, "CMBRELATORIO", 1200, 560, 1600, 315},
                                 {&CMBGRID, "CMBGRID", 3800, 560, 1600, 315},
                                 {&CMBORDENAR, "CMBORDENAR", 1500, 960, d.larguraOrdenar, 315}});
}

void TelaFiltrosPendencias::criarNumerosUnidade(QWidget* pagina)
{
    // The boxes stand in a different order from the table in ligarFiltrosComuns: the client serial
    // is third on the page but holds position 3 there, after the part series at position 2. Go by
    // the names, not by the places.
    tabela<CaixaTexto>(pagina, {{&TXTNR_OS, "TXTNR_OS", 120, 540, 2400, 315},
                                {&TXTCTRL_INTERNO, "TXTCTRL_INTERNO", 2700, 540, 2400, 315},
                                {&TXTSERIAL_CLIENTE, "TXTSERIAL_CLIENTE", 5280, 540, 2800, 315},
                                {&TXTSERIE_PECA, "TXTSERIE_PECA", 8280, 540, 2800, 315}});
}

void TelaFiltrosPendencias::ligarCascata()
{
    // Taken by reference, so the assignments change the screen's own cascade and not a copy. The
    // control pointers are copied as they are now: the lists and labels must already exist, and
    // the equipment handlers rely on this having run.
    registers::CascataProduto& c = cascataFiltros();
    c.CMBFABRICANTE = CMBFABRICANTE;
    c.LBLcFABR = LBLcFABR;
    c.LBLIDF = LBLIDF;
    // Each level is given as caption, list and code label, from brand down to model. Manufacturer,
    // the top level, is set field by field above.
    c.marca = {LBLMMARCA, CMBMARCA, LBLcMAR};
    c.equipamento = {LBLMEQP, CMBEQUIPAMENTO, LBLEQP};
    c.classe = {LBLMCLASSE, CMBCLASSE, LBLCLPROD};
    c.modelo = {LBLMMODELO, CMBMODELO, LBLcMODE};
}

void TelaFiltrosPendencias::criarResultado(QWidget* pagina)
{
    // The frame comes first because the labels and the grid are created inside it. The grid ends
    // at 240 + 5400 = 5640, just above the two count labels at 5800.
    tabela<Moldura>(pagina, {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRARESULTADO,
                   {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5800, 5000, 285, "FORAM SELECIONADOS ITEMS"},
                    {&LBLQTDE_REG, "LBLQTDE_REG", 5880, 5800, 5000, 285, "QTDE  TOTAL"}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5400, FRARESULTADO);
}

void TelaFiltrosPendencias::criarBotoes()
{
    filaDeBotoes(this, {10680, 8280, 1200, 420, -1320},
                 {{&BtSair, "BtSair", "&Sair"},
                  {&BTCANCELAR, "BTCANCELAR", "&Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BTAJUDA, "BTAJUDA", "&Ajuda"},
                  {&BTEXCEL, "BTEXCEL", "&Exportar"},
                  {&BTIMPRIMIR, "BTIMPRIMIR", "&Imprimir"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"}});
}

void TelaFiltrosPendencias::criarAgrupamentos(QWidget* pagina, Marcador** protocolo, const char* equipamento,
                                              int ajudaTopo, int ajudaAltura)
{
    tabela<Moldura>(pagina, {{&FRAAGRUPAMENTO, "FRAAGRUPAMENTO", 60, 60, L, A, "OPÇOES DE AGRUPAMENTO"}});
    // Holds the address of the member pointer, not the pointer, because the box is created only in
    // the loop below and stored through it.
    struct Caixa {
        Marcador** membro;
        const char* nome;
        const char* legenda;
    };
    std::vector<Caixa> caixas{{&CHKAGRP_DATA, "CHKAGRP_DATA", "DATA"},
                              {&CHKAGRP_RAZAO, "CHKAGRP_RAZAO", "RAZÃO SOCIAL"},
                              {&CHKAGRP_PRODUTO, "CHKAGRP_PRODUTO", "PRODUTO"},
                              {&CHKAGRP_PRODUTO_EQP, "CHKAGRP_PRODUTO_EQP", equipamento},
                              {&CHKAGRP_NOTAENTRADA, "CHKAGRP_NOTAENTRADA", "NOTA DE ENTRADA"}};
    // A null protocolo means the screen has no such box. It is left out of the list rather than
    // hidden, so the boxes after it move up one place and leave no gap.
    if (protocolo) caixas.push_back({protocolo, "CHKAGRP_RMR", "PROTOCOLO - RMR"});
    caixas.insert(caixas.end(), {{&CHKAGRP_SETOR, "CHKAGRP_SETOR", "SETOR DE SERVIÇO"},
                                 {&CHKAGRP_SITITEM, "CHKAGRP_SITITEM", "SITUAÇÃO DO ITEM"},
                                 {&CHKAGRP_CCSP, "CHKAGRP_CCSP", "CCSP-CODIGO CONTA SERVIÇO"},
                                 {&CHKAGRP_NFFAT, "CHKAGRP_NFFAT", "NOTA FISCAL DE FATURA"},
                                 {&CHKAGRP_NFS, "CHKAGRP_NFS", "NOTA FISCAL DE SAIDA"},
                                 {&CHKAGRP_OCC, "CHKAGRP_OCC", "ORDEM DE COMPRA"},
                                 {&CHKAGRP_STATUS, "CHKAGRP_STATUS", "STATUS DO PROCESSO MERIDANO"}});
    // Places run in two columns, left to right and then down. Box 0 stands at 240, 300; box 5 at
    // 240 + 5600 = 5840 and 300 + 2 * 400 = 1100. With the protocol there are 13 boxes, the last
    // at 240, 2700 and 285 high, so ajudaTopo has to lie below 2985.
    int k = 0;
    for (const Caixa& c : caixas) {
        *c.membro = criar<Marcador>(QString::fromLatin1(c.nome), 240 + (k % 2) * 5600, 300 + (k / 2) * 400, 5200, 285,
                                    FRAAGRUPAMENTO);
        (*c.membro)->setText(QString::fromUtf8(c.legenda));
        // the summed report reads the boxes: a box changed offers the search again
        (*c.membro)->Click = [this] { ATUALIZAR_PESQUISA(); };
        ++k;
    }
    auto* ajuda = criar<Rotulo>("LBLAJUDASINTETICO", 240, ajudaTopo, 11000, ajudaAltura, FRAAGRUPAMENTO);
    ajuda->setWordWrap(true);
    ajuda->setText(QString::fromUtf8(
        "SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
        "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE "
        "PESQUISA ,ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E "
        "VALIDA,OU SEJA SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE "
        "CASO VAI RESULTAR EM UM UNICO REGISTRO"));
}

// ----- department, sector, cost account, service

void TelaFiltrosPendencias::CMBNOME_DEPTO_Click()
{
    trap(armadilhas.depto.codigo, armadilhas.depto.nome, [this] {
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        // The sector list and the department's code label are both handed over, since the sectors
        // on offer depend on the department and CMBNOME_SETOR_Click later needs that code.
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
        // a sector of another department never stays chosen
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
        // With no sector chosen any more, grouping by sector makes sense again, so the box that
        // CMBNOME_SETOR_Click hid returns.
        ocultarAgrupamento(CHKAGRP_SETOR, false);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::CMBNOME_SETOR_Click()
{
    trap(armadilhas.setor.codigo, armadilhas.setor.nome, [this] {
        if (CMBNOME_SETOR->text().isEmpty()) return;
        // looked up within the department chosen (two departments may each have a "GERAL")
        LBLcSetor->setText(SETOR_DO_DEPARTAMENTO(LBLcDepto->text(), CMBNOME_SETOR->text()));
        // One chosen sector would make a single group, so its grouping box goes. The account, item
        // situation and others with a box of their own follow the same rule.
        ocultarAgrupamento(CHKAGRP_SETOR, true);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::LBLMDEPTO_Click()
{
    trap(armadilhas.limparDepto.codigo, armadilhas.limparDepto.nome, [this] {
        CMBNOME_DEPTO->setTextValue({});
        LBLcDepto->clear();
        reoferecer();
    });
}

void TelaFiltrosPendencias::LBLMSETOR_Click()
{
    trap(armadilhas.limparSetor.codigo, armadilhas.limparSetor.nome, [this] {
        CMBNOME_SETOR->setTextValue({});
        // Text and code are emptied together; a code left in the label would outlive the name the
        // user sees.
        LBLcSetor->clear();
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBNOME_CCSP_Click()
{
    trap(armadilhas.ccsp.codigo, armadilhas.ccsp.nome, [this] {
        if (CMBNOME_CCSP->text().isEmpty()) return;
        codigoDaLista(CMBNOME_CCSP, "osztr_conta", "NOME_CCSP", "CCSP", LBLCCSP);
        ocultarAgrupamento(CHKAGRP_CCSP, true);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::LBLMCCSP_Click()
{
    trap("K0151-05151", "LBLMCCSP_Click", [this] {
        CMBNOME_CCSP->setTextValue({});
        LBLCCSP->clear();
        // Undoes what the choice of an account did to the grouping box.
        ocultarAgrupamento(CHKAGRP_CCSP, false);
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBSERVICO_Click()
{
    trap("K-0151-05152", "CMBSERVICO_Click", [this] {
        if (CMBSERVICO->text().isEmpty()) return;
        // The service has no grouping box among those built by criarAgrupamentos, so only its code
        // is kept.
        codigoDaLista(CMBSERVICO, "osztr_servico", "NOME_SERVICO", "CS", LBLCS);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::LBLMSERVICO_Click()
{
    trap("K-0151-05153", "LBLMSERVIÇO_Click", [this] {
        CMBSERVICO->setTextValue({});
        LBLCS->clear();
        reoferecer();
    });
}

// ----- status and purchase order

void TelaFiltrosPendencias::LBLMSPS_Click()
{
    trap("K-0151-00582", "LBLMSPS_Click", [this] {
        CMBSTATUS->setTextValue({});
        LBLSPS->clear();
        ocultarAgrupamento(CHKAGRP_STATUS, false);
        // The focus goes to the list so that another status can be picked at once. The choice
        // itself is not handled here: ligarFiltrosComuns sets no Click for CMBSTATUS.
        SetFocus(CMBSTATUS);
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBTIPO_OCC_Click()
{
    trap("F-0248-00583", "CMBTIPOOCC_Click ", [this] {
        if (CMBTIPO_OCC->text().isEmpty()) return;
        codigoDaLista(CMBTIPO_OCC, "FIN_OCC_IDTIPO", "TIPO_OC", "IDtOCC", LBLIDtOCC);
        ATUALIZAR_PESQUISA();
        // An order typed under the previous type no longer applies, so the box is emptied and
        // takes the focus for a new one.
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void TelaFiltrosPendencias::LBLMTIPO_OCC_Click()
{
    trap("F-0248-00088", "LBLMTIPO_OCC_Click", [this] {
        CMBTIPO_OCC->setTextValue({});
        LBLIDtOCC->clear();
        SetFocus(CMBTIPO_OCC);
    });
}

void TelaFiltrosPendencias::OPTOCC_Click()
{
    trap("F-0248-00586", "OPT0CC_Click ", [this] {
        // The caption tells which kind of entry the box expects, so it changes together with the
        // option.
        LBLMPESQUISA_OCC->setText(QStringLiteral("OCC .:"));
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void TelaFiltrosPendencias::OPTNR_OCC_Click()
{
    trap("F-0248-00587", "OPTNR_OCC_Click", [this] {
        LBLMPESQUISA_OCC->setText(QStringLiteral("NR OCC .:"));
        ATUALIZAR_PESQUISA();
        // Emptied on the change of mode because a text valid in one may not be in the other:
        // "AB12" can be typed as OCC, while the number mode refuses the letters.
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void TelaFiltrosPendencias::TXTOCC_KeyPress(int& KeyAscii)
{
    trap("F-0248-00584", "TXTOCC_KeyPress",
         [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
}

void TelaFiltrosPendencias::TXTItemOCC_KeyPress(int& KeyAscii)
{
    // The item follows the mode of the order box. The option is read at each key, so a change of
    // mode applies from the next key on.
    trap("F-0248-00590", "TXTItemOCC_KeyPress",
         [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
}

void TelaFiltrosPendencias::LBLMPESQUISA_OCC_Click()
{
    trap("F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOCC->clear();
        // The label is emptied along with the typed text, so that neither part of the order filter
        // survives the other.
        LBLNR_OCC->clear();
        ocultarAgrupamento(CHKAGRP_OCC, false);
        reoferecer();
    });
}

void TelaFiltrosPendencias::TXTItemOCC_LostFocus()
{
    // Leaving the box offers the search whether or not its text changed; no comparison with the
    // earlier item is made.
    trap("F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
}

void TelaFiltrosPendencias::LBLmItemOCC_Click()
{
    trap("F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOCC->clear(); });
}

// ----- situations

void TelaFiltrosPendencias::CMBSIT_ITEM_Click()
{
    trap(armadilhas.sitItem.codigo, armadilhas.sitItem.nome, [this] {
        if (CMBSIT_ITEM->text().isEmpty()) return;
        // No code is looked up for the item situation, unlike the situations below that have a
        // label: the chosen text stays in the list and only the grouping and the search change.
        ocultarAgrupamento(CHKAGRP_SITITEM, true);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::LBLMSITITEM_Click()
{
    trap("K0151-05157", "LBLMSITITEM_Click", [this] {
        CMBSIT_ITEM->setTextValue({});
        ocultarAgrupamento(CHKAGRP_SITITEM, false);
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBST_DEV_Click()
{
    trap("K-0151-05158", "CMBST_DEV_Click", [this] {
        if (CMBST_DEV->text().isEmpty()) return;
        codigoDaLista(CMBST_DEV, "osztr_stdev", "ST_DEV", "StDEV", LBLStDEV);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::CMBDM_Click()
{
    trap("K-0151-05162", "CMBDM_Click", [this] {
        // Also kept by its text alone, which is why its clear caption has no label to empty.
        if (!CMBDM->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::CMBSITUACAO_OS_Click()
{
    trap("K-0151-05164", "CMBSITUACAO_OS_Click", [this] {
        if (CMBSITUACAO_OS->text().isEmpty()) return;
        codigoDaLista(CMBSITUACAO_OS, "osztr_sitos", "SITUACAO", "SIT_OS", LBLSIT_OS);
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::CMBSITUACAO_PRODUTO_Click()
{
    trap("K-0151-05160", "CMBSITUACAO_PRODUTO_Click", [this] {
        if (CMBSITUACAO_PRODUTO->text().isEmpty()) return;
        // The work order's situation uses a column of the same name, SITUACAO, in another table.
        // Table, code column and label have to be changed together, or a code of one list would
        // land in the other's filter.
        codigoDaLista(CMBSITUACAO_PRODUTO, "osztr_sitproduto", "SITUACAO", "S_PROD", LBLS_PROD);
        ATUALIZAR_PESQUISA();
    });
}

// ----- the unit numbers

void TelaFiltrosPendencias::procurarUnidade(CaixaTexto* caixa, const char* tipo, Rotulo* rotulo, bool numerica)
{
    // Numeric entries lose their thousands points before the lookup, so "1.234.567" is searched as
    // "1234567". Serials are searched exactly as typed, since a point may belong to them.
    QString numero = numerica ? QString(caixa->text()).remove(QLatin1Char('.')) : caixa->text();
    if (numero.isEmpty()) return;
    // Emptied before the lookup, so that one failing midway cannot leave the code of the previous
    // unit behind.
    rotulo->clear();
    const bool guardavel = !numerica || numero.startsWith(QLatin1Char('P')) || numeroGuardavel(numero);
    // The lookup depends on the process shown; a label that holds no whole number counts as
    // process 0.
    const long long os = services::VALIDAR_OS_PROCESSO(plataforma::regras::inteiro(LBLPSE->text()).value_or(0),
                                                       QString::fromLatin1(tipo), numero);
    rotulo->setText(QString::number(os));
    // A number too large is wiped from the box after the lookup. Otherwise a numeric entry is
    // written back without points if the screen's modo asks for it, and serials are left as typed.
    if (!guardavel) caixa->clear();
    else if (numerica && modo.numeroSemPontos) caixa->setText(numero);
    reoferecer();
}

void TelaFiltrosPendencias::TXTNR_OS_LostFocus()
{
    // Position 0 belongs to the work order; the three methods below take 1 to 3 in the order of
    // the table in ligarFiltrosComuns.
    const Armadilha a = armadilhas.unidade[0];
    trap(a.codigo, a.nome, [this] { procurarUnidade(TXTNR_OS, "OS", LBLOS, true); });
}

void TelaFiltrosPendencias::TXTCTRL_INTERNO_LostFocus()
{
    const Armadilha a = armadilhas.unidade[1];
    trap(a.codigo, a.nome, [this] { procurarUnidade(TXTCTRL_INTERNO, "CTRLI", LBLCTRLI, true); });
}

void TelaFiltrosPendencias::TXTSERIE_PECA_LostFocus()
{
    const Armadilha a = armadilhas.unidade[2];
    // The last argument marks the entry as text: points stay and the 32-bit limit does not apply.
    // The client serial is treated alike.
    trap(a.codigo, a.nome, [this] { procurarUnidade(TXTSERIE_PECA, "SERIE", LBLSERIE, false); });
}

void TelaFiltrosPendencias::TXTSERIAL_CLIENTE_LostFocus()
{
    const Armadilha a = armadilhas.unidade[3];
    trap(a.codigo, a.nome, [this] { procurarUnidade(TXTSERIAL_CLIENTE, "SERIAL", LBLSERIAL, false); });
}

// ----- the fiscal documents

void TelaFiltrosPendencias::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap(armadilhas.nfeTecla.codigo, armadilhas.nfeTecla.nome, [&] { teclaNumero(KeyAscii); });
}

void TelaFiltrosPendencias::TXTNR_NFE_LostFocus()
{
    trap(armadilhas.nfeSaida.codigo, armadilhas.nfeSaida.nome, [this] {
        // an empty number withdraws nothing
        if (TXTNR_NFE->text().isEmpty()) return;
        // the NF-e of another party (emission 1, model 55, its outgoing direction 1), looked up
        // among the chosen party's notes, or by its number alone; every kind of party ("TODOS")
        // takes the number unchecked
        const ParteDoFiltro parte = parteDoFiltro();
        // The note is sought within the party only if both its type and its code are known. With a
        // type chosen but CRS still empty the third argument is false, and the number alone
        // decides.
        if (parte.tipo != QLatin1String("TODOS") &&
            !CONFERIR_DOCUMENTO_FISCAL(TXTNR_NFE->text(), !parte.tipo.isEmpty() && !parte.CRS.isEmpty(), parte.IDtRS,
                                       parte.CRS)) {
            // not found: the number goes, and a search offered stays offered
            TXTNR_NFE->clear();
            reoferecer();
            return;
        }
        ATUALIZAR_PESQUISA();
    });
}

void TelaFiltrosPendencias::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    trap(armadilhas.dataNfeTecla.codigo, armadilhas.dataNfeTecla.nome, [&] { teclaNumero(KeyAscii); });
}

void TelaFiltrosPendencias::LBLMDOCTERCEIRO_Click()
{
    trap(armadilhas.limparNfe.codigo, armadilhas.limparNfe.nome, [this] {
        // The caption heads both boxes, so number and date go together, and the search is offered
        // at once instead of through reoferecer.
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
        SetFocus(TXTNR_NFE);
    });
}

void TelaFiltrosPendencias::TXTDOCFISCAL_KeyPress(int& KeyAscii)
{
    trap(armadilhas.docTecla.codigo, armadilhas.docTecla.nome, [&] { teclaNumero(KeyAscii); });
}

void TelaFiltrosPendencias::CMBMODELOFISCAL_Click()
{
    trap(armadilhas.docModelo.codigo, armadilhas.docModelo.nome, [this] {
        if (CMBMODELOFISCAL->text().isEmpty()) return;
        // Two codes of the same entry are kept, mDF and IDmDF, each in its own label. Both lookups
        // use the same chosen text, so the labels stay a pair as long as they are written
        // together.
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "mDF", LBLMDF);
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "IDmDF", LBLIDmDF);
    });
}

void TelaFiltrosPendencias::LBLMDOCUMENTO_Click()
{
    trap(armadilhas.limparDoc.codigo, armadilhas.limparDoc.nome, [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setTextValue(DATA_VAZIA);
        reoferecer();
    });
}

void TelaFiltrosPendencias::OPTNF_SAIDA_Click()
{
    // the own document's direction: outgoing
    trap(armadilhas.docSaida.codigo, armadilhas.docSaida.nome, [this] {
        OPTNF_SAIDA->setValue(true);
        // Both directions concern an own document, so the emission is the same in the two handlers
        // and only LBLTpNf differs. The two labels are written together so that they describe one
        // kind of document.
        LBLIDF_EM->setText(EMISSAO_PROPRIA.texto());
        LBLTpNf->setText(TPNF_SAIDA.texto());
    });
}

void TelaFiltrosPendencias::OPTNF_ENTRADA_Click()
{
    trap(armadilhas.docEntrada.codigo, armadilhas.docEntrada.nome, [this] {
        // Set here as well as by the click, so the option agrees with the labels even when the
        // handler is called from code.
        OPTNF_ENTRADA->setValue(true);
        LBLIDF_EM->setText(EMISSAO_PROPRIA.texto());
        LBLTpNf->setText(TPNF_ENTRADA.texto());
    });
}

// ----- the equipment cascade

void TelaFiltrosPendencias::CMBFABRICANTE_Click()
{
    trap("K-0075-00043", "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        // Works through the lists and labels stored by ligarCascata, which must have run before
        // the first choice.
        cascataFiltros().escolherFabricante();
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBMARCA_Click()
{
    trap("K-0075-00057", "CMBMARCA_Click", [this] {
        // A blank brand is no choice and must not reach the cascade; the manufacturer and
        // equipment handlers guard in the same way.
        if (CMBMARCA->text().isEmpty()) return;
        cascataFiltros().escolherMarca();
        reoferecer();
    });
}

void TelaFiltrosPendencias::CMBEQUIPAMENTO_Click()
{
    trap("K-0075-00042", "CMBEQUIPAMENTO_Click", [this] {
        if (CMBEQUIPAMENTO->text().isEmpty()) return;
        cascataFiltros().escolherEquipamento();
        // As on the other levels, a screen whose modo lacks reoferecerSempre keeps its listed
        // result after the choice.
        reoferecer();
    });
}

}  // namespace receiving
