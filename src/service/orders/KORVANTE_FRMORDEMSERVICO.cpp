// The service-order inquiry: its controls, the frame (modes, search keys, number entry, the
// gate, the 52S labels), the result list and the buttons to the related screens.

#include "KORVANTE_FRMORDEMSERVICO.h"

#include "busca_os.h"
#include "consulta_os.h"
#include "service/comum/legendado.h"
#include "service/comum/linhas_grade.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portao_os.h"
#include "services/status_fluxo.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The packed value holds red in its lowest byte, then green, then blue. COR_SERIE is therefore 192
// + 255 * 256 + 255 * 65536 = 16777152. escolherChave paints the caption with one of these to tell
// the search keys apart.
constexpr long long COR_CONTROLE = 12648384;  // 192, 255, 192
constexpr long long COR_SERIE = 16777152;     // 192, 255, 255
constexpr long long COR_OS = 12648447;        // 255, 255, 192

// These texts are both captions and keys. They are written into CMBOPCAO and LBLMOSTRARNR and
// later compared to choose the search, and escolherChave receives three of them as separate
// literals. A change of wording has to be made in each of those places.
const QString CONTROLE_INTERNO = QStringLiteral("CONTROLE INTERNO");
const QString NUMERO_SERIE = QStringLiteral("NUMERO DE SERIE");
const QString ORDEM_SERVICO = QStringLiteral("ORDEM DE SERVIÇO");
const QString ENTRADA_52S = QStringLiteral("IBM 52S ENTRADA");
const QString SAIDA_52S = QStringLiteral("IBM 52S SAIDA");
const QString SERIAL_CLIENTE = QStringLiteral("SERIAL DO CLIENTE");
const QString PROCESSO_CONSULTA = QStringLiteral("CDD02-DETALHE DE ORDEM DE SERVIÇO");

// Exact, case-sensitive comparison. The literal is decoded as UTF-8, so one with accents would
// match as well.
bool eh(const QLabel* r, const char* texto)
{
    return r->text() == QString::fromUtf8(texto);
}

}  // namespace

// Builds the controls first and attaches the handlers last. The wiring lists copy the control
// pointers, so a control has to exist before its row is evaluated; the button row receives the
// addresses of the members and fills them in.
KORVANTE_FRMORDEMSERVICO::KORVANTE_FRMORDEMSERVICO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO"))
{
    setWindowTitle(QStringLiteral("DETALHE DE ORDEM DE SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    criarBusca();
    criarDetalhe();

    filaDeBotoes(nullptr, {120, 8340, 930, 540, 960},
                 {
                     {&BTAJUDA, "BTAJUDA", "AJUDA"},
                     {&BTCANCELAR, "BTCANCELAR", "Cancelar"},
                     {&BTSAIR, "BTSAIR", "SAIR"},
                     {&BTLAUDOTECNICO, "BTLAUDOTECNICO", "Laudo Tecnico"},
                     {&BTDETALHE_FICHAENTRADA, "BTDETALHE_FICHAENTRADA", "Detalhe F.Entrada"},
                     {&BTCSTAR_RMR, "BTCSTAR_RMR", "Detalhar RMR"},
                     {&BTCSTAR_RMX, "BTCSTAR_RMX", "Detalhar RMX"},
                     {&BTCSTAR_RME, "BTCSTAR_RME", "Detalhar RME"},
                     {&BTDETALHE_CTRLEPF, "BTDETALHE_CTRLEPF", "Detalhe CTRLEPF"},
                     {&BTCHK, "BTCHK", "CHECKLIST TECNICO"},
                     {&BtAlterar, "BtAlterar", "&Alterar"},
                     {&BTSAIR1, "BTSAIR1", "&SAIR"},
                 });

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    // The key is set to 0, which discards it: the process is picked from the list, not typed.
    CMBSEL->KeyPress = [this](int& k) { trap("K-0023-00011", "CMBSEL_KeyPress", [&k] { k = 0; }); };
    using Tela = KORVANTE_FRMORDEMSERVICO;
    // Each row ties a control to the method that handles its click. A new button needs a row here
    // besides the one in filaDeBotoes, or pressing it does nothing.
    processo::ligar(this, &Eventos::Click,
                    {{CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {OPTOS, &Tela::OPTOS_Click},
                     {OPTPENDENTE, &Tela::OPTPENDENTE_Click},
                     {OPTTODOS, &Tela::OPTTODOS_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELAR, &Tela::BtCancelar_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BTSAIR1, &Tela::BTSAIR1_Click},
                     {BTLAUDOTECNICO, &Tela::BTLAUDOTECNICO_Click},
                     {BTDETALHE_FICHAENTRADA, &Tela::BTDETALHE_FICHAENTRADA_Click},
                     {BTCSTAR_RMR, &Tela::BTCSTAR_RMR_Click},
                     {BTCSTAR_RMX, &Tela::BTCSTAR_RMX_Click},
                     {BTCSTAR_RME, &Tela::BTCSTAR_RME_Click},
                     {BTDETALHE_CTRLEPF, &Tela::BTDETALHE_CTRLEPF_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}, {TXT52S, &Tela::TXT52S_KeyPress}});
}

// Builds the search part of the screen. FRACONTROLE and FRAIBM52S cover the same rectangle, so
// they are alternatives: CMBOPCAO_Click hides both before showing the one the key needs.
void KORVANTE_FRMORDEMSERVICO::criarBusca()
{
    criarQuadroProcessos("FRAOPCAO", "SELECIONE A OPÇÃO", 120, 60);
    CMBOPCAO->show();
    // Hidden, yet central: it carries the order number from the validation, the 52S search or a
    // clicked row to the loading of the list and of the order.
    LBLOS = criarOculto<Rotulo>("LBLOS");

    FRACONTROLE = criar<Moldura>("FRACONTROLE", 120, 1200, 8400, 1320);
    tabela<Opcao>(FRACONTROLE, {{&OPTCTRLI, "OPTCTRLI", 120, 300, 1800, 300, "CTRL INTERNO"},
                                {&OPTSERIE, "OPTSERIE", 1980, 300, 1500, 300, "NR.SERIE"},
                                {&OPTOS, "OPTOS", 3540, 300, 900, 300, "OS"}});
    // Matches CONTROLE INTERNO, the key CARREGAR_COMBO preselects. The click handlers are attached
    // later by the constructor, so this preset runs none of them.
    OPTCTRLI->setValue(true);
    LBLMOSTRARNR = criar<Rotulo>("LBLMOSTRARNR", 120, 720, 3000, 420, FRACONTROLE);
    LBLMOSTRARNR->setAlignment(Qt::AlignCenter);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 3240, 720, 4800, 420, FRACONTROLE);
    TXTNUMERO->setLimiteDigitacao(9);

    FRAIBM52S = criar<Moldura>("FRAIBM52S", 120, 1200, 8400, 1320);
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 120, 300, 2400, 780, FRAIBM52S);
    TXT52S = criar<CaixaTexto>("TXT52S", 2640, 420, 5640, 600, FRAIBM52S);

    FRASITREG = legendado(criar<Moldura>("FRASITREG", 8640, 1200, 3240, 1320), "REGISTROS");
    tabela<Opcao>(FRASITREG, {{&OPTPENDENTE, "OPTPENDENTE", 120, 420, 1400, 300, "PENDENTE"},
                              {&OPTTODOS, "OPTTODOS", 1620, 420, 1400, 300, "TODOS"}});
    // CARREGAR_GRIDDADOS takes its pending filter from the other option, so the screen starts with
    // orders in every situation.
    OPTTODOS->setValue(true);

    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);
}

namespace {

// What a record label shows, written in front of it (labels without one take the whole place).
const char* legendaDoRotulo(const char* nome)
{
    // A label is found by its whole name, so LBLIBM52S does not pick up the entry of LBLIBM.
    static const std::pair<const char*, const char*> LEGENDAS[] = {
        {"LBLRMR", "RMR .:"},
        {"LBLNR_NFE", "NF-e"},
        {"LBLDT_NFE", "DATA NF-e"},
        {"LBLCODPROD", "CODPROD"},
        {"LBLCODIGO", "CODIGO"},
        {"LBLPARTN", "PARTN"},
        {"LBLTIPOEQUIPA", "EQUIPAMENTO"},
        {"LBLNOMEPRODUTO", "PRODUTO"},
        {"LBLPN_CLIENTE", "PN CLIENTE"},
        {"LBLcSetor", "COD SETOR"},
        {"LBLSETOR", "SETOR"},
        {"LBLCTRLINTERNO", "CTRL INTERNO"},
        {"LBLSERIE", "SERIE"},
        {"LBLSERIAL_CLIENTE", "SERIAL CLIENTE"},
        {"LBLCCSP", "CCSP .:"},
        {"LBLNOMECCSP", "CONTA"},
        {"LBLCS", "SERVIÇO"},
        {"LBLCONTASERVICO", "CONTA SERVIÇO"},
        {"LBLDM", "DM"},
        {"LBLSITITEM", "SITUAÇÃO ITEM"},
        {"LBLTIPORAZAO", "TIPO"},
        {"LBLCRS", "COD CLIENTE"},
        {"LBLCMZ", "MATRIZ"},
        {"LBLCOBRA", "COBRA"},
        {"LBLCLIENTE", "RAZÃO SOCIAL"},
        {"LBLIBM", "52S"},
        {"LBLDATAENTRADA", "DATA ENTRADA"},
        {"LBLHORAENTRADA", "HORA ENTRADA"},
        {"LBLFUNCIONARIO_RCBTO", "RECEBIDO POR"},
        {"LBLSPROD", "Sprod .:"},
        {"LBLSTATUS_PRODUTO", "SIT. PRODUTO"},
        {"LBLSITOS", "SITOS .:"},
        {"LBLSTATUSOS", "SITUAÇÃO OS"},
        {"LBLSPS", "SPS"},
        {"LBLSTATUSMERIDANO", "STATUS"},
        {"LBLNRFENTRADA", "FICHA ENTRADA"},
        {"LBLDIAS", "DIAS"},
        {"LBLTDA", "DEFEITO"},
        {"LBLDEFEITOENCONTRADO", "DEF. ENCONTRADO"},
        {"LBLOBS_CONCLUIR", "OBSERVAÇÃO"},
        {"LBLSTS", "STS"},
        {"LBLNOME_STS", "SITUAÇÃO TEC."},
        {"LBLCTR", "CTR"},
        {"LBLSOLUCAO", "SOLUÇÃO"},
        {"LBLNOMETECNICO", "TECNICO"},
        {"LBLNRPEDIDO", "PEDIDO"},
    };
    for (const auto& [n, l] : LEGENDAS)
        if (qstrcmp(n, nome) == 0) return l;
    // A null answer makes rotulo leave out the caption and give the field the full width, as
    // happens with LBLPNCORRETO and LBLIBM52S.
    return nullptr;
}

}  // namespace

namespace {

// The record's labels whose texts run long (names, texts typed by people, status texts): each
// takes the place of two.
bool longo(const char* nome)
{
    // The names must equal those passed to rotulo. Adding one moves every label after it on the
    // same page, since a long label uses up two places.
    static const char* const LONGOS[] = {"LBLNOMEPRODUTO",       "LBLCLIENTE", "LBLSTATUSMERIDANO",
                                         "LBLDEFEITOENCONTRADO", "LBLOBS_CONCLUIR", "LBLNOME_STS",
                                         "LBLSOLUCAO"};
    for (const char* n : LONGOS)
        if (qstrcmp(n, nome) == 0) return true;
    return false;
}

}  // namespace

Rotulo* KORVANTE_FRMORDEMSERVICO::rotulo(const char* nome, QWidget* pai)
{
    // the labels of a frame or page, three to a line, each behind its caption; a long one takes
    // two places of its line, or the first two of the next
    int n = pai->property("rotulos").toInt();
    // The count of used places is kept on the parent itself as a dynamic property, which reads as
    // 0 before the first label. Each frame thus numbers its own places, and the order of the calls
    // is the order on the page.
    const bool duplo = longo(nome);
    // A double label cannot start in the third place of a line. With n = 5 it moves on to 6 and
    // place 5 stays empty.
    if (duplo && n % 3 == 2) ++n;
    pai->setProperty("rotulos", n + (duplo ? 2 : 1));
    const int x = 120 + (n % 3) * 3840, y = 300 + (n / 3) * 330;
    // Two places of 3840 less the gap of 120 give 7560; one place less the same gap gives 3720.
    int largura = duplo ? 7560 : 3720, recuo = 0;
    if (const char* legenda = legendaDoRotulo(nome)) {
        // a long label's caption takes more of its double place ("DEF. ENCONTRADO")
        recuo = duplo ? 1740 : 1500;
        // Caption and field share the place. For LBLNOMEPRODUTO the caption takes 1740 with its
        // gap of 60, which leaves 5820 for the field, starting at 3960 + 1740 = 5700.
        largura -= recuo;
        legendaDe(nome, legenda, x, y, recuo - 60, 300, pai);
    }
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), x + recuo, y, largura, 300, pai);
    // The field is registered and its caption is not. campo and legendados do the same, so
    // registro_ holds the labels that carry values.
    registro_.push_back(r);
    return r;
}

// Puts the caption in the first 240 units and the value in the 300 below. A field started at 300
// ends at 840, which is why the following one can start at 900. Both control names are passed in
// because they need not derive from each other.
Rotulo* KORVANTE_FRMORDEMSERVICO::campo(const QString& nomeLegenda, const char* legenda, const QString& nome, int topo,
                                        QWidget* pai)
{
    criar<Rotulo>(nomeLegenda, 120, topo, 10800, 240, pai)->setText(QString::fromUtf8(legenda));
    Rotulo* r = criar<Rotulo>(nome, 120, topo + 240, 10800, 300, pai);
    registro_.push_back(r);
    return r;
}

void KORVANTE_FRMORDEMSERVICO::criarDetalhe()
{
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 1200, 11760, 900);
    // Eighteen stages at steps of 640 put the last one at 120 + 17 * 640 = 11000, ending at 11600
    // inside the frame of 11760. The names come from the shared list of stages, so the position in
    // the array is the position in that list.
    for (int i = 0; i < 18; ++i)
        LBLMS[static_cast<size_t>(i)] = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]),
                                                      120 + i * 640, 300, 600, 240, FRAMOSTRA);

    TABGERAL = criar<Abas>("TABGERAL", 120, 2160, 11760, 6060);
    // The position of a page is its number elsewhere: MOSTRAR_OBJETOS shows page k according to
    // ABA_GERAL[k] for 1 to 7, and page 8 according to ABA_DETALHE. Inserting or reordering pages
    // changes what those flags mean.
    TABGERAL->criarAbas({QStringLiteral("OS"), QStringLiteral("Laboratorio"), QStringLiteral("Restrição"),
                         QStringLiteral("Ctrlepf"), QStringLiteral("Ctrl Qualidade"), QStringLiteral("Orçamento"),
                         QStringLiteral("Embalagem"), QStringLiteral("Saida"), QStringLiteral("+ Detalhes")});
    const auto moldura = [this](const char* nome, QWidget* pagina, const char* legenda = "") {
        return legendado(criar<Moldura>(QString::fromLatin1(nome), 60, 60, 11520, 5400, pagina), legenda);
    };

    // --- "OS": the record
    QWidget* f = moldura("FRAORDEMSERVICO", TABGERAL->pagina(0), "DADOS DA OS");
    // The order of the rows is the layout, since rotulo gives out places as it is called. The 38
    // labels, three of them double, use places 0 to 40, so the last line is 13, at y = 4590, just
    // above the warning at 4980.
    for (auto [m, n] : {std::pair{&LBLRMR, "LBLRMR"},
                        {&LBLNR_NFE, "LBLNR_NFE"},
                        {&LBLDT_NFE, "LBLDT_NFE"},
                        {&LBLCODPROD, "LBLCODPROD"},
                        {&LBLCODIGO, "LBLCODIGO"},
                        {&LBLPARTN, "LBLPARTN"},
                        {&LBLTIPOEQUIPA, "LBLTIPOEQUIPA"},
                        {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO"},
                        {&LBLPN_CLIENTE, "LBLPN_CLIENTE"},
                        {&LBLcSetor, "LBLcSetor"},
                        {&LBLSETOR, "LBLSETOR"},
                        {&LBLCTRLINTERNO, "LBLCTRLINTERNO"},
                        {&LBLSERIE, "LBLSERIE"},
                        {&LBLSERIAL_CLIENTE, "LBLSERIAL_CLIENTE"},
                        {&LBLCCSP, "LBLCCSP"},
                        {&LBLNOMECCSP, "LBLNOMECCSP"},
                        {&LBLCS, "LBLCS"},
                        {&LBLCONTASERVICO, "LBLCONTASERVICO"},
                        {&LBLDM, "LBLDM"},
                        {&LBLSITITEM, "LBLSITITEM"},
                        {&LBLTIPORAZAO, "LBLTIPORAZAO"},
                        {&LBLCRS, "LBLCRS"},
                        {&LBLCMZ, "LBLCMZ"},
                        {&LBLCOBRA, "LBLCOBRA"},
                        {&LBLCLIENTE, "LBLCLIENTE"},
                        {&LBLIBM, "LBLIBM"},
                        {&LBLDATAENTRADA, "LBLDATAENTRADA"},
                        {&LBLHORAENTRADA, "LBLHORAENTRADA"},
                        {&LBLFUNCIONARIO_RCBTO, "LBLFUNCIONARIO_RCBTO"},
                        {&LBLSPROD, "LBLSPROD"},
                        {&LBLSTATUS_PRODUTO, "LBLSTATUS_PRODUTO"},
                        {&LBLSITOS, "LBLSITOS"},
                        {&LBLSTATUSOS, "LBLSTATUSOS"},
                        {&LBLSPS, "LBLSPS"},
                        {&LBLSTATUSMERIDANO, "LBLSTATUSMERIDANO"},
                        {&LBLNRFENTRADA, "LBLNRFENTRADA"},
                        {&LBLDIAS, "LBLDIAS"},
                        {&LBLPNCORRETO, "LBLPNCORRETO"}})
        *m = rotulo(n, f);
    // the warning of a divergent item, with the correct part number after it, under the record
    LBLMOSTRARPNCORRETO = legendado(criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 4980, 6000, 300, f),
                                    "ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>");
    // rotulo has put this label in the running grid like the others; here it is moved beside the
    // warning. Being the last of the table, it leaves no gap in the middle of the record.
    LBLPNCORRETO->setGeometry(px(6240), px(4980), px(5040), px(300));
    LBLMOSTRARPNCORRETO->hide();
    LBLPNCORRETO->hide();

    // the steps and texts of a section: each caption over its value, one a line (or two a line)
    const GradeCampos umPorLinha{120, 300, 0, 600, 10800, 240, 300, 1};
    const GradeCampos doisPorLinha{120, 300, 5460, 600, 5340, 240, 300, 2};
    // Creates the captioned fields and adds each to registro_, as rotulo and campo do for theirs.
    // A field created in another way has to be registered by hand.
    const auto legendados = [this](QWidget* pai, const GradeCampos& g, std::initializer_list<CampoLegendado> defs) {
        for (Rotulo* r : camposLegendados(pai, g, defs)) registro_.push_back(r);
    };
    // Works on a copy of the grid, so umPorLinha keeps its own start for the pages that use it
    // unchanged.
    const auto abaixo = [](GradeCampos g, int topo) {
        g.y = topo;
        return g;
    };

    // --- "Laboratorio": the technician's record, the history, the time sheet and the parts
    TABLABORATORIO = criar<Abas>("TABLABORATORIO", 60, 60, 11520, 5520, TABGERAL->pagina(1));
    TABLABORATORIO->criarAbas({QStringLiteral("Tecnico"), QStringLiteral("Pedido")});
    // f is reused for the frame being filled, so a block that creates controls must set it first,
    // or they land in the frame of the previous page.
    f = legendado(criar<Moldura>("FRAFIM", 60, 60, 11280, 4920, TABLABORATORIO->pagina(0)), "");
    for (auto [m, n] : {std::pair{&LBLTDA, "LBLTDA"},
                        {&LBLDEFEITOENCONTRADO, "LBLDEFEITOENCONTRADO"},
                        {&LBLOBS_CONCLUIR, "LBLOBS_CONCLUIR"},
                        {&LBLSTS, "LBLSTS"},
                        {&LBLNOME_STS, "LBLNOME_STS"},
                        {&LBLCTR, "LBLCTR"},
                        {&LBLSOLUCAO, "LBLSOLUCAO"},
                        {&LBLNOMETECNICO, "LBLNOMETECNICO"},
                        {&LBLNRPEDIDO, "LBLNRPEDIDO"}})
        *m = rotulo(n, f);
    // The grids begin under the labels: the nine above fill five lines, the last from 1620 to
    // 1920, and the first grid starts at 2040. A sixth line of labels would run into it.
    tabela<Grade>(f, {{&GRIDRELSERVICO, "GRIDRELSERVICO", 120, 2040, 11040, 1380},
                      {&GRIDFICHATEC, "GRIDFICHATEC", 120, 3480, 11040, 1320}});
    f = criar<Moldura>("FRAPEDIDO", 60, 60, 11280, 4920, TABLABORATORIO->pagina(1));
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, 11040, 4500, f);
    GRIDPEDIDO->setFixedCols(1);

    // --- "Restrição": the protocol, the customer's information, the impact report and the
    // customer's own steps
    TABPROTOCOLO = criar<Abas>("TABPROTOCOLO", 60, 60, 11520, 5520, TABGERAL->pagina(2));
    TABPROTOCOLO->criarAbas({QStringLiteral("Protocolo Restrição"), QStringLiteral("Relação Cliente"),
                             QStringLiteral("Relatorio Impacto"), QStringLiteral("IBM")});
    f = criar<Moldura>("FRARESTRICAO_EMISSAO", 60, 60, 11280, 4920, TABPROTOCOLO->pagina(0));
    // The control names carry accents, unlike the member. campo takes them as QString, whereas
    // rotulo reads its name as Latin-1, which would garble an accented UTF-8 literal.
    LBLRESTRICAO = campo(QStringLiteral("LBLMRESTRIÇÃO"), "RESTRIÇÃO", QStringLiteral("LBLRESTRIÇÃO"), 300, f);
    // Starts at 900 because the field above occupies 300 to 840.
    legendados(f, abaixo(umPorLinha, 900),
               {{&LBLSIT_RSTR, "LBLSIT_RSTR", "SITUAÇÃO DA RESTRIÇÃO"},
                {&LBLFC_DT_HR_RSTR, "LBLFC_DT_HR_RSTR", "EMITIDO POR  -DATA E HORA"},
                {&LBLOBS_RSTR, "LBLOBS_RSTR", "OBSERVAÇÃO"}});
    f = legendado(criar<Moldura>("FRAINFORMACAO", 60, 60, 11280, 4920, TABPROTOCOLO->pagina(1)),
                  "POSIÇÃO DO CLIENTE");
    legendados(f, umPorLinha,
               {{&LBLFC_IROC, "LBLFC_IROC", "INFORMADO POR -FUNCIONARIO DATA/HORA"},
                {&LBLCONTATO, "LBLCONTATO", "CONTATO"},
                {&LBLCANAL_INFO, "LBLCANAL_INFO", "CANAL DA INFORMAÇÃO"},
                {&LBLPOS_CLI, "LBLPOS_CLI", "POSIÇÃO"},
                {&LBLMSG_INFO, "LBLMSG_INFO", "MENSAGEM"}});
    f = criar<Moldura>("Frame2", 60, 60, 11280, 4920, TABPROTOCOLO->pagina(2));
    legendados(f, umPorLinha,
               {{&LBLFCDTHR_RESTRICAO_POSICAO, "LBLFCDTHR_RESTRICAO_POSICAO", "PROCESSADO POR  -DATA E HORA"},
                {&LBLOBS_PROC, "LBLOBS_PROC", "OBSERVAÇÃO DO PROCESSO"},
                {&LBLTIPO_IMPACTO, "LBLTIPO_IMPACTO", "TIPO DE IMPACTO"},
                {&LBLDESCRICAO_PERDA, "LBLDESCRICAO_PERDA", "DESCRIÇÃO DA PERDA"},
                {&LBLPLANO_ACAO, "LBLPLANO_ACAO", "PLANO DE AÇÃO"}});
    // A third level of tabs: this set sits on the fourth page of TABPROTOCOLO, which itself sits
    // on the page "Restrição" of TABGERAL.
    TABIBM = criar<Abas>("TABIBM", 60, 60, 11280, 4920, TABPROTOCOLO->pagina(3));
    TABIBM->criarAbas(
        {QStringLiteral("RELATORIO IMPACTO"), QStringLiteral("SOLICITAÇÃO VEN"), QStringLiteral("INFORMAÇÃO DE VEN")});
    f = criar<Moldura>("FRARELIMPACTO", 60, 60, 11040, 4320, TABIBM->pagina(0));
    legendados(f, {120, 300, 5400, 600, 5280, 240, 300, 2},
               {{&LBLRI, "LBLRI", "RELATORIO DE IMPACTO"},
                {&LBLLSTR, "LBLLSTR", "LASTRO"},
                {&LBLFC_DT_HR_ERI, "LBLFC_DT_HR_ERI", "EMITIDO POR  -DATA E HORA"},
                {&LBLFC_DT_HR_TRI, "LBLFC_DT_HR_TRI", "TRANSMITIDO POR  -DATA E HORA"},
                {&LBLFC_DT_HR_PRI, "LBLFC_DT_HR_PRI", "POSICIONADO POR  -DATA E HORA"},
                {&LBLSI_IBM, "LBLSI_IBM", "SI IBM"},
                {&LBLCP_IBM, "LBLCP_IBM", "PROCESSO IBM"},
                {&LBLPSIBM, "LBLPSIBM", "DESCRIÇÃO DO PROCESSO"}});
    f = criar<Moldura>("FRASVEM", 60, 60, 11040, 4320, TABIBM->pagina(1));
    legendados(f, {120, 300, 0, 600, 10560, 240, 300, 1},
               {{&LBLFC_DT_HR_SVEM, "LBLFC_DT_HR_SVEM", "SOLICITADO POR -DATA E HORA"}});
    f = criar<Moldura>("FRAVEM", 60, 60, 11040, 4320, TABIBM->pagina(2));
    // The three captions share the x of the boxes created below and end at 300 + 240 = 540, where
    // the boxes begin.
    legendaDe("TXTPROTOCOLOVEM", "PROTOCOLO VEM", 120, 300, 3600, 240, f);
    legendaDe("TXTLACRE", "LACRE DEVOLUÇÃO PECA LASTRO", 3840, 300, 3600, 240, f);
    legendaDe("MSKDATAPOSICAO", "DATA DO EMAIL DA IBM", 7560, 300, 3000, 240, f);
    tabela<CaixaTexto>(
        f, {{&TXTPROTOCOLOVEM, "TXTPROTOCOLOVEM", 120, 540, 3600, 330}, {&TXTLACRE, "TXTLACRE", 3840, 540, 3600, 330}});
    // The values are shown for consultation, so the boxes refuse typing; the date box below is
    // treated the same way.
    for (CaixaTexto* t : {TXTPROTOCOLOVEM, TXTLACRE}) t->setReadOnly(true);
    MSKDATAPOSICAO = criar<MascaraEdicao>("MSKDATAPOSICAO", 7560, 540, 1500, 330, f);
    MSKDATAPOSICAO->setMaskValue(QStringLiteral("##/##/####"));
    MSKDATAPOSICAO->setReadOnly(true);
    // The boxes end at 540 + 330 = 870, so the step below them starts at 1080 instead of the usual
    // 300.
    legendados(f, {120, 1080, 0, 600, 10560, 240, 300, 1},
               {{&LBLFC_DT_HR_IVEM, "LBLFC_DT_HR_IVEM", "INFORMADO POR -DATA E HORA"}});

    // --- "Ctrlepf": the record, each code beside its text
    f = moldura("FRACTRELPF_TERZ", TABGERAL->pagina(3));
    legendados(f, doisPorLinha,
               {{&LBLNR_CTRLEPF, "LBLNR_CTRLEPF", "CTRLEPF"},
                {&LBLFCDTHR_CTRLEPF, "LBLFCDTHR_CTRLEPF", "EMITIDO POR  -DATA E HORA"},
                {&LBLIDtCTRLEPF, "LBLIDtCTRLEPF", "TIPO"},
                {&LBLTIPO_CTRLEPF, "LBLTIPO_CTRLEPF", "DESCRIÇÃO DO TIPO"},
                {&LBLcCSF, "LBLcCSF", "CONTA FORNECEDOR"},
                {&LBLCONTA_SERFOR, "LBLCONTA_SERFOR", "DESCRIÇÃO DA CONTA"},
                {&LBLSPS_TERZ, "LBLSPS_TERZ", "STATUS"},
                {&LBLSTATUS_TERZ, "LBLSTATUS_TERZ", "DESCRIÇÃO DO STATUS"}});

    // --- "Ctrl Qualidade"
    f = moldura("FRACTRLQ", TABGERAL->pagina(4));
    legendados(f, umPorLinha, {{&LBLFCDTHR_AUDITORIA, "LBLFCDTHR_AUDITORIA", "AUDITADO POR  -DATA E HORA"}});
    GRIDCTRLQ = criar<Grade>("GRIDCTRLQ", 120, 960, 11280, 4320, f);
    GRIDCTRLQ->setFixedCols(1);

    // --- "Orçamento": the supplier's budget on the external-repair record
    f = moldura("FRAORCA", TABGERAL->pagina(5), "ORCAMENTO");
    LBLVLORCAMENTO = campo(QStringLiteral("LBLMVLORÇAMENTO"), "VALOR DO ORÇAMENTO", QStringLiteral("LBLVLORÇAMENTO"), 300, f);
    // The three fields take 900, 1500 and 2100, and the two after them are placed at 2700 and 3300
    // by hand. A fourth row here would cover LBLFUNCIONARIOORCA unless those two are moved down.
    legendados(f, abaixo(umPorLinha, 900),
               {{&LBLMSGORCA, "LBLMSGORCA", "SITUAÇÃO DO ORÇAMENTO"},
                {&LBLDETALHEORCA, "LBLDETALHEORCA", "SERVIÇO DO FORNECEDOR"},
                {&LBLDETALHEPOSICAOORCA, "LBLDETALHEPOSICAOORCA", "OBSERVAÇÃO DO ORÇAMENTO"}});
    // Created with campo because the name of its caption does not follow from the name of the
    // field.
    LBLFUNCIONARIOORCA = campo(QStringLiteral("LBLMENVIADOORCA"), "ORÇAMENTO INFORMADO POR  -DATA E HORA",
                               QStringLiteral("LBLFUNCIONARIOORCA"), 2700, f);
    LBLPOSICAOCLIORCA = campo(QStringLiteral("LBLMPOSICAOCLIORCA"), "POSIÇÃO DO CLIENTE  -DATA E HORA",
                              QStringLiteral("LBLPOSICAOCLIORCA"), 3300, f);

    // --- "Embalagem"
    f = moldura("FRAEMBALAGEM", TABGERAL->pagina(6), "Embalagem");
    // the exit's steps: each caption over its line, one step a line
    const GradeCampos& passos = umPorLinha;
    legendados(f, passos, {{&LBLFCDTHR_EMBALAGEM, "LBLFCDTHR_EMBALAGEM", "EMBALADO  POR  -DATA E HORA"}});

    // --- "Saida"
    TABSAIDA = criar<Abas>("TABSAIDA", 60, 60, 11520, 5520, TABGERAL->pagina(7));
    // Pages 1 to 4 are shown by MOSTRAR_OBJETOS according to ABA_SAIDA with the same index, page 5
    // according to ABA_OS_DISPONIVEL, and page 0 whenever there is an exit to show. The order of
    // the titles has to stay in step with that.
    TABSAIDA->criarAbas({QStringLiteral("Prenota Fiscal"), QStringLiteral("Nota Fiscal"),
                         QStringLiteral("Ctrle Saida(CTRLS)"), QStringLiteral("Protocolo (ERM)"),
                         QStringLiteral("Detalhes Saida"), QStringLiteral("OS Disponivel")});
    const auto saida = [&](const char* nome, int aba) {
        return criar<Moldura>(QString::fromLatin1(nome), 60, 60, 11280, 4920, TABSAIDA->pagina(aba));
    };
    f = saida("FRASAIDA_PRENOTA", 0);
    legendados(f, passos,
               {{&LBLNR_FISCAL, "LBLNR_FISCAL", "NR FISCAL"},
                {&LBLNR_PROTOCOLO, "LBLNR_PROTOCOLO", "RMX.:"},
                {&LBLFCDTHR_RMXEMISSAO, "LBLFCDTHR_RMXEMISSAO", "EMITIDO POR  -DATA E HORA"},
                {&LBLFCDTHR_RMXEMBALAGEM, "LBLFCDTHR_RMXEMBALAGEM",
                 "EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"},
                {&LBLFCDTHR_RMXEMBALAEXP, "LBLFCDTHR_RMXEMBALAEXP",
                 "EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO"},
                {&LBLFCDTHR_RMXEXPEDICAO, "LBLFCDTHR_RMXEXPEDICAO",
                 "EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"},
                {&LBLFCDTHR_SEPARANOTA, "LBLFCDTHR_SEPARANOTA",
                 "EXPEDIÇÃO-FUNCIONARIO DATA E HORA -SEPARAÇÃO PRENOTA"}});
    f = saida("FRASAIDA_NOTAFISCAL", 1);
    // the note's number and date under the inner frame's caption, the steps under it
    QWidget* nota = legendado(criar<Moldura>("FRANOTA", 60, 60, 11160, 4800, f), "NOTA FISCAL DE SAIDA");
    LBLNOTAFISCAL = criar<Rotulo>("LBLNOTAFISCAL", 120, 300, 10800, 300, nota);
    // This label is created directly, its caption being the title of the frame, so it has to be
    // registered here; the helpers register just the labels they make.
    registro_.push_back(LBLNOTAFISCAL);
    legendados(nota, {120, 720, 0, 600, 10800, 240, 300, 1},
               {{&LBLFCDTHR_NOTAFISCALSAIDA, "LBLFCDTHR_NOTAFISCALSAIDA", "EMITIDO POR  -DATA E HORA"},
                {&LBLFCDTHR_REGISTRONF, "LBLFCDTHR_REGISTRONF", "REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA "},
                {&LBLFCDTHR_LIBERANF, "LBLFCDTHR_LIBERANF", "LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA "}});
    f = saida("FRASAIDA_CTRLS", 2);
    legendados(f, passos,
               {{&LBLNR_CTRLS, "LBLNR_CTRLS", "CTRLS"},
                {&LBLTIPO_CTRLS, "LBLTIPO_CTRLS", "TIPO DE CONTROLE DE SAIDA"},
                {&LBLFCDTHR_CTRLS, "LBLFCDTHR_CTRLS", "EMITIDO POR  -DATA E HORA"}});
    f = saida("FRASAIDA_ERM", 3);
    legendados(f, passos,
               {{&LBLERM, "LBLERM", "ERM"},
                {&LBLFCDTHR_ERM, "LBLFCDTHR_ERM", "EMITIDO POR  -DATA E HORA"},
                {&LBLDTSAIDA, "LBLDTSAIDA", "DATA DE SAIDA"}});
    // Kept in a member, unlike its sibling pages, because MOSTRAR_OBJETOS hides it at every change
    // of mode.
    FRASAIDA_DETALHES = saida("FRASAIDA_DETALHES", 4);
    f = saida("FRAOS_DISPONIVEL", 5);
    GRIDOSDISPONIVEL = criar<Grade>("GRIDOSDISPONIVEL", 120, 300, 11040, 4500, f);
    GRIDOSDISPONIVEL->setFixedCols(1);

    // --- "+ Detalhes": purchase order, lastro and 52S label; transfers
    TABDETALHE = criar<Abas>("TABDETALHE", 60, 60, 11520, 5520, TABGERAL->pagina(8));
    TABDETALHE->criarAbas({QStringLiteral("Ordem de Compra"), QStringLiteral("RME")});
    FRADETALHE_OCC = criar<Moldura>("FRADETALHE_OCC", 60, 60, 11280, 4920, TABDETALHE->pagina(0));
    legendados(FRADETALHE_OCC, {120, 300, 3660, 600, 3540, 240, 300, 3},
               {{&LBLNR_OCC, "LBLNR_OCC", "ORDEM DE COMPRA"},
                {&LBLOCC, "LBLOCC", "ORDEM DE COMPRA DO CLIENTE"},
                {&LBLITEM_OCC, "LBLITEM_OCC", "ITEM"}});
    // This frame and the 52S one lie inside FRADETALHE_OCC, so showing them has no visible effect
    // until that frame is shown too. MOSTRAR_OBJETOS decides on each of them separately.
    FRAIBM_LASTRO = criar<Moldura>("FRAIBM_LASTRO", 120, 1200, 11040, 1500, FRADETALHE_OCC);
    legendados(FRAIBM_LASTRO, {120, 300, 3600, 600, 3480, 240, 300, 3},
               {{&LBLSPGIBM, "LBLSPGIBM", "SPG IBM"},
                {&LBLPS_IBM, "LBLPS_IBM", "PROCESSO IBM"},
                {&LBLNR_LASTRO, "LBLNR_LASTRO", "LASTRO"}});
    FRAIBM_52S_SAIDA =
        legendado(criar<Moldura>("FRAIBM_52S_SAIDA", 120, 2880, 11040, 900, FRADETALHE_OCC), "IBM52S-SAIDA");
    // The first label of its own frame, so it gets place 0, at 120 by 300, without a caption.
    // Whether it has text later decides if the frame is shown.
    LBLIBM52S = rotulo("LBLIBM52S", FRAIBM_52S_SAIDA);
    f = criar<Moldura>("FRARME", 60, 60, 11280, 4920, TABDETALHE->pagina(1));
    GRIDRME = criar<Grade>("GRIDRME", 120, 300, 11040, 4500, f);
    GRIDRME->setFixedCols(1);
}

// ---------------------------------------------------------------------------------------------
// The frame

void KORVANTE_FRMORDEMSERVICO::Form_Load()
{
    // The position and the globals are set before irPara starts the first mode, so the steps that
    // follow from it already find them.
    trap("K-0023-00000", "Form_Load ", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("DETALHE SERVIÇO");
        G_OCIOSO = QStringLiteral("NAO");
        irPara("INICIAR");
    });
}

void KORVANTE_FRMORDEMSERVICO::INICIAR_TELA()
{
    trap("K-0023-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMORDEMSERVICO::LIMPAR_CAMPOS()
{
    // Besides the texts, the page flags go back to "N". MOSTRAR_OBJETOS shows a page on "S", so
    // flags left from one order would open empty or outdated pages for the next.
    trap("K-0023-00003", "LIMPAR_CAMPOS", [this] {
        TXTNUMERO->clear();
        for (Rotulo* r : {LBLNOMEPRODUTO, LBLCRS, LBLSERIE, LBLRMR}) r->clear();
        // ABA_PEDIDO, ABA_SAIDA and ABA_OS_DISPONIVEL are not reset here. MOSTRAR_OBJETOS reads
        // them just when ABA_GERAL[1] or ABA_GERAL[7] is "S", so whoever sets those two must set
        // the finer flags as well.
        ABA_GERAL.fill(QStringLiteral("N"));
        ABA_DETALHE = QStringLiteral("N");
    });
}

void KORVANTE_FRMORDEMSERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0023-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(23); });
}

void KORVANTE_FRMORDEMSERVICO::CARREGAR_COMBO()
{
    trap("K-0023-00004", "CARREGAR_COMBO", [this] {
        // The list is filled once per start. Refilling it in the later modes would throw away the
        // key the user has picked.
        if (!eh(LBLPROCESSO, "INICIAR")) return;
        CMBOPCAO->Clear();
        for (const QString& k :
             {CONTROLE_INTERNO, ENTRADA_52S, SAIDA_52S, NUMERO_SERIE, QStringLiteral("OS"), SERIAL_CLIENTE})
            CMBOPCAO->AddItem(k);
        CMBOPCAO->setTextValue(CONTROLE_INTERNO);
    });
}

void KORVANTE_FRMORDEMSERVICO::CMBSEL_Click()
{
    trap("K-0023-00009", "CMBSEL_Click", [this] {
        // If the chosen process cannot be stored, the screen stays in its present mode.
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_BOTOES()
{
    // Hides first and then shows what the mode allows, so the result does not depend on the mode
    // before. The buttons to the related screens appear in INFORMAR and are gone once an order is
    // open.
    trap("K-0023-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        for (Botao* b : {BtAlterar, BTCANCELAR, BTSAIR, BTCHK, BTDETALHE_CTRLEPF, BTDETALHE_FICHAENTRADA, BTCSTAR_RME,
                         BTCSTAR_RMR, BTCSTAR_RMX, BTLAUDOTECNICO})
            b->hide();
        BTCANCELAR->show();
        BTSAIR->show();
        if (eh(LBLPROCESSO, "INFORMAR"))
            for (Botao* b :
                 {BTDETALHE_CTRLEPF, BTDETALHE_FICHAENTRADA, BTCSTAR_RME, BTCSTAR_RMR, BTCSTAR_RMX, BTLAUDOTECNICO})
                b->show();
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_OBJETOS()
{
    // Arranges the screen for the mode in LBLPROCESSO: everything is hidden, then each branch
    // shows its own part. The SEL branch decides from the page flags and from label texts, so the
    // order must have been loaded before this runs.
    trap("K-0023-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAIBM52S, FRACONTROLE, FRASITREG, FRAMOSTRA, GRIDDADOS, TABGERAL,
                 TABLABORATORIO, TABSAIDA, FRASAIDA_DETALHES, FRADETALHE_OCC, FRAIBM_LASTRO, FRAIBM_52S_SAIDA})
            w->hide();
        // The page "OS" stays available whatever the flags say, so the tab control has a page to
        // show for an order without further records.
        TABGERAL->setTabVisible(0, true);
        for (int k = 1; k <= 8; ++k) TABGERAL->setTabVisible(k, false);
        for (int k = 0; k < 2; ++k) TABLABORATORIO->setTabVisible(k, false);
        for (int k = 0; k < 6; ++k) TABSAIDA->setTabVisible(k, false);

        // Clears the grid and lista_ together. GRIDDADOS_Click looks up the clicked row in lista_,
        // so a list left behind an empty grid would still open orders. The columns are set again
        // because the 52S search arranges them differently.
        const auto listaVazia = [this] {
            GRIDDADOS->setGeometry(px(120), px(2640), px(11760), px(5655));
            GRIDDADOS->show();
            services::AJUSTAR_GRADE_OS_FISCAL(*GRIDDADOS);
            lista_.clear();
        };
        if (eh(LBLPROCESSO, "INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            FRASITREG->show();
            listaVazia();
            CMBSEL->setTextValue(PROCESSO_CONSULTA);
            // The inquiry has one process, so it is chosen here on the user's behalf. The call
            // leads on to INFORMAR, and INICIAR is therefore passed through without waiting for
            // input.
            CMBSEL_Click();
            setTabIndex(TXTNUMERO, 0);
        } else if (eh(LBLPROCESSO, "INFORMAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            listaVazia();
            FRACONTROLE->show();
            OPTCTRLI->setValue(true);
            // Called directly so that caption, colour, length limit and the combo agree with the
            // option just set, and the number box starts empty.
            OPTCTRLI_Click();
            setTabIndex(TXTNUMERO, 0);
        } else if (eh(LBLPROCESSO, "SEL")) {
            FRAMOSTRA->show();
            TABGERAL->show();
            // Stops at 7 because page 8 has its own flag, ABA_DETALHE, tested further down.
            for (int k = 1; k <= 7; ++k)
                if (ABA_GERAL[static_cast<size_t>(k)] == QLatin1String("S")) TABGERAL->setTabVisible(k, true);
            if (ABA_GERAL[1] == QLatin1String("S")) {
                TABLABORATORIO->show();
                TABLABORATORIO->setTabVisible(0, true);
                // The parts order is a second flag under the laboratory page: "S" in ABA_PEDIDO
                // has no effect while ABA_GERAL[1] is "N".
                if (ABA_PEDIDO == QLatin1String("S")) TABLABORATORIO->setTabVisible(1, true);
            }
            if (ABA_GERAL[7] == QLatin1String("S")) {
                TABSAIDA->show();
                TABSAIDA->setTabVisible(0, true);
                for (int k = 1; k <= 4; ++k)
                    if (ABA_SAIDA[static_cast<size_t>(k)] == QLatin1String("S")) TABSAIDA->setTabVisible(k, true);
                if (ABA_OS_DISPONIVEL == QLatin1String("S")) TABSAIDA->setTabVisible(5, true);
                // Returns to the first inner page, so the page selected for an earlier order,
                // which may be hidden for this one, is not kept.
                TABSAIDA->setTab(0);
            }
            if (ABA_DETALHE == QLatin1String("S")) {
                TABGERAL->setTabVisible(8, true);
                FRADETALHE_OCC->show();
                if (!LBLIBM52S->text().isEmpty()) FRAIBM_52S_SAIDA->show();
                // Two conditions: LBLIBM holds "S" and the number read from the status is above
                // 35. A status of 35 keeps the frame hidden, 36 shows it.
                if (LBLIBM->text() == QLatin1String("S") && texto::numeroInicial(LBLSPS->text()) > Decimal(35))
                    FRAIBM_LASTRO->show();
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Search keys and the number entry

void KORVANTE_FRMORDEMSERVICO::CMBOPCAO_Click()
{
    // Switches between the two entry forms. Control number, serial number and order use
    // FRACONTROLE with TXTNUMERO; the two 52S searches and the customer's serial use FRAIBM52S
    // with TXT52S.
    trap("K-0023-00010", "CMBOPCAO_Click", [this] {
        const QString chave = CMBOPCAO->text();
        if (chave.isEmpty()) return;
        TXTNUMERO->hide();
        TXT52S->hide();
        LBLMOSTRARNR->show();
        // Both boxes are emptied, so a value typed for one key cannot be searched under another.
        TXTNUMERO->clear();
        TXT52S->clear();
        FRACONTROLE->hide();
        FRAIBM52S->hide();
        FRASITREG->show();
        if (chave == CONTROLE_INTERNO || chave == NUMERO_SERIE || chave == QLatin1String("OS")) {
            FRACONTROLE->show();
            LBLMOSTRARNR->setFontSize(10);
            // Goes through the option's own handler, so choosing in the combo and choosing the
            // option button end in the same state.
            if (chave == CONTROLE_INTERNO) OPTCTRLI_Click();
            else if (chave == NUMERO_SERIE) OPTSERIE_Click();
            else OPTOS_Click();
        } else if (chave == ENTRADA_52S || chave == SAIDA_52S || chave == SERIAL_CLIENTE) {
            const bool serial = chave == SERIAL_CLIENTE;
            FRAIBM52S->show();
            // For the 52S searches the present size is written back, which leaves the font
            // unchanged.
            LBLMOSTRARNR->setFontSize(serial ? 12 : LBLMOSTRARNR->font().pointSizeF());
            // This caption is hidden right after but still matters. CARREGAR_GRIDDADOS reads it,
            // and a text that is neither control nor serial number makes it search by the order in
            // LBLOS, as the 52S entry search needs.
            LBLMOSTRARNR->setText(serial ? QStringLiteral("SERIAL CLIENTE") : QStringLiteral("IBM52S"));
            LBLMOSTRARNR->hide();
            TXT52S->show();
            TXT52S->setFont([&] {
                QFont f = TXT52S->font();
                f.setPointSizeF(serial ? 23 : 10);
                return f;
            }());
            LBLMOSTRAOS->setFontSize(serial ? 12 : 24);
            // TXT52S_KeyPress compares this caption with "52S" to choose between the label search
            // and the customer's serial.
            LBLMOSTRAOS->setText(serial ? QStringLiteral("Serial Cliente") : QStringLiteral("52S"));
            FRAOPCAO->setTitle(serial ? QStringLiteral("INFORME O SERIAL DO CLIENTE E TECLE ENTER")
                                      : QStringLiteral("INFORME A IBM 52S E TECLE ENTER"));
            SetFocus(TXT52S);
        }
    });
}

// The common part of the three option handlers. The caption it writes is more than a text: the
// number check, the validation and the list all read LBLMOSTRARNR to know which kind of number was
// typed.
void KORVANTE_FRMORDEMSERVICO::escolherChave(Opcao* opcao, const char* nome, long long cor, bool limpar)
{
    opcao->setValue(true);
    FRASITREG->show();
    LBLMOSTRARNR->setText(QString::fromUtf8(nome));
    // Keeps the combo in step with the option. TXTNUMERO_KeyPress tests the combo's text to decide
    // whether letters are allowed.
    CMBOPCAO->setTextValue(LBLMOSTRARNR->text());
    LBLMOSTRARNR->setBackColor(cor);
    TXTNUMERO->show();
    // order and control numbers take 9 characters, a serial number as many as its column holds
    // (255: a serial the goods-in ticket took whole is found whole)
    TXTNUMERO->setLimiteDigitacao(opcao == OPTSERIE ? 255 : 9);
    // Comes after the change of limit, so a long serial number does not remain in a box now
    // limited to 9 characters.
    if (limpar) TXTNUMERO->clear();
}

void KORVANTE_FRMORDEMSERVICO::OPTCTRLI_Click()
{
    trap("K-0023-05021", "OPTCTRLI_Click", [this] { escolherChave(OPTCTRLI, "CONTROLE INTERNO", COR_CONTROLE, true); });
}

void KORVANTE_FRMORDEMSERVICO::OPTSERIE_Click()
{
    // The one key that keeps what is already typed. When it is reached through CMBOPCAO_Click the
    // box has been emptied there, so this matters for a click on the option itself.
    trap("K-0023-05020", "OPTSERIE_Click", [this] { escolherChave(OPTSERIE, "NUMERO DE SERIE", COR_SERIE, false); });
}

void KORVANTE_FRMORDEMSERVICO::OPTOS_Click()
{
    trap("K-0023-05022", "OPTOS_Click", [this] {
        escolherChave(OPTOS, "ORDEM DE SERVIÇO", COR_OS, true);
        // MOSTRAR_OBJETOS leaves the frame of the number box hidden in INICIAR, so focus is asked
        // for in the other modes.
        if (!eh(LBLPROCESSO, "INICIAR")) SetFocus(TXTNUMERO);
    });
}

void KORVANTE_FRMORDEMSERVICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // Filters the keys by search key and runs the search on Enter. Digits pass for all keys, comma
    // and dot for none. With CONTROLE INTERNO a capital P passes too and an A is dropped; with
    // ORDEM DE SERVIÇO just digits remain; a serial number takes other characters as well.
    trap("K-0023-00520", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        // Backspace has to be let through first, or the last branch would drop it for every key
        // but the serial number.
        if (KeyAscii == 8) return;
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // A number refused here leaves the mode and the list as they were, because LBLPROCESSO
            // has not been changed yet.
            if (!NUMERO_INFORMADO(TXTNUMERO->text(), MODO_DA_LEGENDA(LBLMOSTRARNR->text()))) return;
            // CONSISTE returns without validating in another mode, so this has to be set before
            // the call.
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            // CONSISTE empties G_VER before validating, so a "VER" found here belongs to this
            // number and not to an earlier one.
            if (G_VER != QLatin1String("VER")) CARREGAR_GRIDDADOS();
            return;
        }
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        else if (KeyAscii >= '0' && KeyAscii <= '9') return;
        else if (KeyAscii == 'P') {
            // The test is for the capital letter. A small p falls to the next branch and is
            // accepted for serial numbers alone.
            if (LBLMOSTRARNR->text() == ORDEM_SERVICO) KeyAscii = 0;
        } else if (CMBOPCAO->text() != NUMERO_SERIE) KeyAscii = 0;
    });
}

void KORVANTE_FRMORDEMSERVICO::CONSISTE()
{
    trap("K-0023-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (!eh(LBLPROCESSO, "SEL")) return;
        // Cleared before validating. A refused number then leaves the label blank rather than "0",
        // and a blank label is what makes CARREGAR_GRIDDADOS show an empty list without a query.
        LBLOS->clear();
        QString numero = TXTNUMERO->text();
        // A blank or unreadable process code counts as 0.
        const long long nr =
            services::VALIDAR_OS_PROCESSO(texto::lerInteiro(LBLPSE->text()).value_or(0), LBLMOSTRARNR->text(), numero);
        // a refused number leaves no order in hand
        if (nr > 0) LBLOS->setText(QString::number(nr));
    });
}

void KORVANTE_FRMORDEMSERVICO::TXT52S_KeyPress(int& KeyAscii)
{
    // Comma and dot are discarded, and other keys pass unchanged until Enter starts the search. An
    // empty customer serial is ignored silently, while an empty 52S gets a message from
    // CONSULTAR_52S.
    trap("K-0023-05078", "TXT52S_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        if (LBLMOSTRAOS->text() == QLatin1String("52S")) CONSULTAR_52S();
        else if (!TXT52S->text().isEmpty()) CARREGAR_GRIDDADOS();
    });
}

void KORVANTE_FRMORDEMSERVICO::CONSULTAR_52S()
{
    trap("K-0023-00615", "CONSULTAR_52S", [this] {
        if (TXT52S->text().isEmpty()) {
            mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DA ETIQUETA 52S"));
            return;
        }
        // An entry label leads to one order, so the number found goes into LBLOS and the ordinary
        // list shows it. If none is found the label is blank, and CARREGAR_GRIDDADOS empties the
        // list without a message.
        if (CMBOPCAO->text() == ENTRADA_52S) {
            const auto nr = consulta::BUSCAR_OS_52S_ENTRADA(TXT52S->text());
            LBLOS->setText(nr ? QString::number(*nr) : QString());
            CARREGAR_GRIDDADOS();
        } else if (CMBOPCAO->text() == SAIDA_52S) {
            const consulta::Pedacos52S p = consulta::CORTAR_52S(TXT52S->text());
            PN_52S = p.pn;
            ANO_52S = p.ano;
            WEK_52S = p.wek;
            SEQ_52S = p.seq;
            trap("K-0023-00860", "CARREGAR_GRID52S", [this, &p] {
                GRIDDADOS->show();
                // The columns are set before the lines are written, because this list uses a
                // different arrangement from the order list.
                trap("K-0023-00859", "AJUSTAR_GRID52S", [this] { consulta::AJUSTAR_GRADE_52S(*GRIDDADOS); });
                // The lines go into the same lista_ as the order list, so GRIDDADOS_Click can open
                // an order from either.
                lista_ = consulta::LER_LINHAS_52S(p);
                linhas::escrever(*GRIDDADOS, 1, lista_);
                if (lista_.empty())
                    mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTROS COM OS DADOS INFORMADOS"));
            });
        }
    });
}

void KORVANTE_FRMORDEMSERVICO::OPTPENDENTE_Click()
{
    // Repeats the search with the key in hand. The number is not validated again: LBLOS still
    // holds the result of the last validation, and when it is blank the list is just emptied.
    trap("K-0023-05016", "OPTPENDENTE_Click", [this] { CARREGAR_GRIDDADOS(); });
}

void KORVANTE_FRMORDEMSERVICO::OPTTODOS_Click()
{
    trap("K-0023-05015", "OPTTODOS_Click", [this] { CARREGAR_GRIDDADOS(); });
}

// ---------------------------------------------------------------------------------------------
// The result list

void KORVANTE_FRMORDEMSERVICO::CARREGAR_GRIDDADOS()
{
    // Turns the chosen key into a filter and fills the grid. Typing ABC1 under NUMERO DE SERIE,
    // with a validated order in LBLOS, gives the filter SERIE with the text ABC1 and the pending
    // choice.
    trap("K-0023-00851", "CARREGAR_GRIDDADOS", [this] {
        using consulta::ChaveLista;
        // The order number is the default key and remains in force when no branch below replaces
        // it, as for ORDEM DE SERVIÇO and the 52S entry search. The pending choice is carried over
        // by each replacement.
        consulta::FiltroLista filtro{ChaveLista::ORDEM, LBLOS->text(), OPTPENDENTE->Value()};
        const QString chave = CMBOPCAO->text();
        const QString nome = LBLMOSTRARNR->text();
        // Tested first and through the combo, since this key is typed into TXT52S and not into
        // TXTNUMERO.
        if (chave == SERIAL_CLIENTE) filtro = {ChaveLista::SERIAL_CLIENTE, TXT52S->text(), filtro.pendentes};
        else if (nome == CONTROLE_INTERNO) filtro = {ChaveLista::CONTROLE_INTERNO, TXTNUMERO->text(), filtro.pendentes};
        else if (nome == NUMERO_SERIE) filtro = {ChaveLista::SERIE, TXTNUMERO->text(), filtro.pendentes};
        // no number in hand: an empty list and no query
        const bool semChave = chave == SERIAL_CLIENTE ? TXT52S->text().isEmpty() : LBLOS->text().isEmpty();
        services::AJUSTAR_GRADE_OS_FISCAL(*GRIDDADOS);
        lista_.clear();
        // For control and serial numbers LBLOS is the sign that the typed text passed validation,
        // although the query itself uses the text. The grid and lista_ are already empty at this
        // point, so old lines cannot be opened.
        if (semChave) return;
        lista_ = consulta::LER_LISTA_OS(filtro, plataforma::regras::hoje());
        // Lines start at grid row 1, under the header in row 0.
        linhas::escrever(*GRIDDADOS, 1, lista_);
        // Reached after a real query; the exit for a missing key is silent.
        if (lista_.empty()) mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    });
}

void KORVANTE_FRMORDEMSERVICO::GRIDDADOS_Click()
{
    trap("K-0023-00852", "GRIDDADOS_Click", [this] {
        // a click on the header row, or on an empty list, opens nothing
        // a check-list line opens its order only when it belongs to one
        const consulta::LinhaListaOs* l = linhas::daLinha(lista_, GRIDDADOS->Row());
        // The clicked row is checked apart from the current one because Row() may still name a
        // data row when the header is clicked. The null test must stand before l->abre.
        if (GRIDDADOS->MouseRow() == 0 || !l || !l->abre) return;
        // Set before the change of mode, since SEL works on the order in LBLOS, and read from the
        // line while lista_ still holds it.
        LBLOS->setText(l->NR_OS);
        irPara("SEL");
    });
}

// ---------------------------------------------------------------------------------------------
// Help, cancel, exit and the related screens

void KORVANTE_FRMORDEMSERVICO::abrir(const char* codigo, const char* procedimento, const QString& tela,
                                     const char* contexto)
{
    trap(codigo, procedimento, [&] {
        // The context is a global that the opened screen can read, so it is set before Show. A
        // null contexto leaves whatever value is there, so a caller whose target depends on it
        // must pass one.
        if (contexto) G_CONTEXTO = QString::fromUtf8(contexto);
        Registro::telaPorNome(tela).Show(true);
    });
}

void KORVANTE_FRMORDEMSERVICO::BTAJUDA_Click()
{
    abrir("K-0023-00100", "BTAJUDA_Click", QStringLiteral("SIS_FRMAJUDA"));
}

void KORVANTE_FRMORDEMSERVICO::BtCancelar_Click()
{
    // INICIAR leads straight on to INFORMAR through MOSTRAR_OBJETOS, so cancelling ends at a fresh
    // number entry and not at an empty screen.
    trap("K-0023-00101", "BtCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMORDEMSERVICO::BtSair_Click()
{
    trap("K-0023-00102", "BtSair_Click ", [this] { Unload(); });
}

void KORVANTE_FRMORDEMSERVICO::BTSAIR1_Click()
{
    // Does the same as BtSair_Click; the separate code tells the two buttons apart.
    trap("K-0023-01074", "BTSAIR1_Click", [this] { Unload(); });
}

void KORVANTE_FRMORDEMSERVICO::BTLAUDOTECNICO_Click()
{
    // Passes no context, so G_CONTEXTO keeps its present value. The order on this screen is not
    // handed over through abrir either.
    abrir("K-0023-00146", "BTLAUDOTECNICO_Click", QStringLiteral("KORVANTE_FRMLAUDO_TECNICO"));
}

void KORVANTE_FRMORDEMSERVICO::BTDETALHE_FICHAENTRADA_Click()
{
    // the ticket inquiry starts empty: nothing is handed over
    abrir("K-0023-01075", "BTDETALHE_FICHAENTRADA_Click ", QStringLiteral("KORVANTE_FRMCSTA_FICHAENTRADA"));
}

void KORVANTE_FRMORDEMSERVICO::BTCSTAR_RMR_Click()
{
    // DETALHAR replaces a context left by another screen, as in the transfer button below.
    abrir("K-0023-01076", "BTCSTAR_RMR_Click", QStringLiteral("DEREC_FRMPSS_RMR"), "DETALHAR");
}

void KORVANTE_FRMORDEMSERVICO::BTCSTAR_RMX_Click()
{
    // Unlike the buttons for RMR and RME, this one opens a screen of its own for details and sets
    // no context.
    abrir("K-0023-01077", "BTCSTAR_RMX_Click", QStringLiteral("DEREC_FRMPSS_RMX_DETALHE"));
}

void KORVANTE_FRMORDEMSERVICO::BTCSTAR_RME_Click()
{
    // a consultation: the transfer screen opens in its detail mode, whatever an earlier screen left
    abrir("K-0023-01078", "BTCSTAR_RME_Click", QStringLiteral("DEREC_FRMPSS_RME"), "DETALHAR");
}

void KORVANTE_FRMORDEMSERVICO::BTDETALHE_CTRLEPF_Click()
{
    // Opened without a context and without the repair number shown on the page "Ctrlepf"; abrir
    // passes the screen name alone.
    abrir("K-0023-01079", "BTDETALHE_Click ", QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"));
}

}  // namespace service
