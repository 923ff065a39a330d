/*
 * Builds the controls shared by the technician's budget screens and carries an order from search
 * to guarded save. Enter in the number box or a click in the work list settles the order number in
 * LBLOS; lerOrdem then reads the record and encherOrdem spreads it over the labels. Those labels,
 * hidden ones included, are the screen's state: mostrarFaixa paints the stage strip from LBLSPS,
 * and gravarPasso uses LBLOS and LBLSPS to confirm the order has not moved before it writes. The
 * creating methods must therefore have run before any search, load or save.
 */
#include "TelaOrcamento.h"

#include "service/comum/carga_controles.h"
#include "service/comum/linhas_grade.h"
#include "orcamento_tecnico.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The design colours of the stage cells (light red, the supervisor's paler) and of the status
// labels below them.
constexpr long long COR_ESTAGIO = 8421631;
constexpr long long COR_ESTAGIO_STEC = 12632319;
// Colours are packed with red in the lowest byte: 65535 is 0x00FFFF, red and green full, hence
// yellow, and 33023 is 0x0080FF, full red with half green, hence orange.
constexpr long long COR_AMARELO = 65535;
constexpr long long COR_LARANJA = 33023;

// The headers over the cells: element of the caption array, caption, cells it spans.
struct Cabecalho {
    // Used for the control's name alone, as in LBL(60); the position on the strip comes from the
    // order of the table and the spans before it.
    int elemento;
    const char* legenda;
    int celulas;
};
// The order is the left-to-right order on the strip, and the spans must add up to the 18 stage
// cells drawn below: 1+1+2+1+1+1+1+1+3+1+3+2 = 18. Adding or widening a heading without a matching
// cell shifts the headings after it off their stages.
const Cabecalho CABECALHOS[12] = {
    {60, "RECBTO", 1},     {58, "RMR", 1},        {57, "CTRLP", 2},        {56, "TÉCNICO", 1},
    {75, "S.TÉC", 1},      {77, "CTRLQ", 1},      {86, "CTRLP", 1},        {98, "RME", 1},
    {108, "EMBALAGEM", 3}, {109, "EXPEDIÇÃO", 1}, {110, "NOTA FISCAL", 3}, {112, "CTRLSAIDA", 2},
};

// Pitch of one cell, gap included: the labels are drawn 40 narrower. Eighteen cells take 11520,
// which from a left margin of 120 still fits the 11760 of the frame.
constexpr int LARGURA_CELULA = 640;

// The search kinds: the caption (the kind the gate is given), its colour and the prompt.
struct Busca {
    // More than decoration: escolherBusca puts this text in LBLMOSTRAOS and CONSISTE passes it to
    // the gate, so rewording a caption changes what the gate receives.
    const char* legenda;
    long long cor;
    const char* ajuda;
};
Busca busca(ModoNumero modo)
{
    switch (modo) {
        case ModoNumero::OS:
            return {"ORDEN DE SERVIÇO", 0xC0FFFF, "INFORME A ORDEM DE SERVIÇO - TECLE ENTER"};
        case ModoNumero::SERIE:
            return {"NUMERO DE SERIE", 0xFFFFC0, "INFORME NUMERO DE SERIE DO PRODUTO - TECLE ENTER"};
        // CTRLI falls here together with any value not named above, so each mode gets a complete
        // entry.
        default:
            return {"CONTROLE INTERNO", 0xC0FFC0, "INFORME O CTRL INTERNO PXXXXXX - TECLE ENTER"};
    }
}

// The damage flags of an off-table budget, in the order of their boxes OP1 … OP5, and the boxes'
// captions.
const char* const LEGENDAS_FORA_TABELA[5] = {
    "Sofreu queima de componentes decorrente de descarga elétrica e sobrecarga de tensão",
    "Placa mexida por terceiros",
    "Placa faltando componentes",
    "Placa com Circuíto Impresso corroído/danificado necessitando troca do mesmo",
    "Placa necessitando troca do display, transformador, bateria.",
};

}  // namespace

// An empty label or one that holds no integer gives 0, so callers that pass the result on as an
// order or status number need no test of their own for a bad text.
long long TelaOrcamento::numero(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

void TelaOrcamento::criarOcultosDoOrcamento(std::initializer_list<std::pair<Rotulo**, const char*>> proprios)
{
    // These labels hold codes the steps read back as text. Each entry gives the address of the
    // member pointer, so creating the label also fills the member; none of them may be used before
    // this runs.
    criarOcultosDaBancada({
        {&LBLOS, "LBLOS"},
        {&LBLSPS, "LBLSPS"},
        {&LBLSPS_NEW, "LBLSPS_NEW"},
        {&LBLpOTec, "LBLpOTec"},
        {&LBLNDF, "LBLNDF"},
        {&LBLCODPROD, "LBLCODPROD"},
        {&LBLcSetor, "LBLcSetor"},
        {&LBLDM, "LBLDM"},
        {&LBLCRS, "LBLCRS"},
        {&LBLCMZ, "LBLCMZ"},
        {&LBLNRPEDIDO, "LBLNRPEDIDO"},
        {&LBLMOEDA, "LBLMOEDA"},
        {&LBLvPECA, "LBLvPECA"},
    });
    // The concrete screen adds its own hidden labels through the argument, after the shared ones
    // exist.
    ocultos(this, proprios);
}

void TelaOrcamento::criarBusca()
{
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 120, 11760, 1320), "NR OS");
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 120, 300, 3000, 330, FRAOPCAO);
    LBLMOSTRAOS->setAlignment(Qt::AlignCenter);
    // If neither SERIE nor CTRLI is marked, modoBusca answers OS, so the search has a kind even
    // before an option is chosen.
    tabela<Opcao>(FRAOPCAO, {{&OPTOS, "OPTOS", 3360, 300, 1000, 300, "OS"},
                             {&OPTSERIE, "OPTSERIE", 4440, 300, 1000, 300, "SERIE"},
                             {&OPTCTRLI, "OPTCTRLI", 5520, 300, 1000, 300, "CTRLI"}});
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 760, 3000, 360, FRAOPCAO);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 1500, 11760, 300);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);
    GRIDDADOS->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));
}

void TelaOrcamento::criarFaixa()
{
    FRAMOSTRA = legendado(criar<Moldura>("FRAMOSTRA", 120, 120, 11760, 1320), "");
    int celula = 0;
    std::vector<Rotulo*> cabecalhos;
    for (const Cabecalho& c : CABECALHOS) {
        // celula counts the cells already covered. EMBALAGEM comes after nine of them, so it
        // starts at 120 + 9 × 640 = 5880 and is 3 × 640 - 40 = 1880 wide, exactly over its three
        // stages.
        Rotulo* r = criar<Rotulo>(QStringLiteral("LBL(%1)").arg(c.elemento), 120 + celula * LARGURA_CELULA, 180,
                                  c.celulas * LARGURA_CELULA - 40, 240, FRAMOSTRA);
        r->setText(QString::fromUtf8(c.legenda));
        r->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        r->setFontSize(8.25);
        r->setFontBold(true);
        r->setAlignment(Qt::AlignCenter);
        celula += c.celulas;
        cabecalhos.push_back(r);
    }
    // Called once text and font are set on all the headings, because the fitting measures each
    // caption in its final font.
    acomodarCabecalhos(cabecalhos);
    for (int i = 0; i < 18; ++i) {
        // LBLMS must keep the order of ESTAGIOS_FAIXA_STATUS, since mostrarFaixa hands over the
        // whole vector for the stages to be painted. The loop takes 18 names, so that array may
        // not be shorter.
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]), 120 + i * LARGURA_CELULA,
                                  450, LARGURA_CELULA - 40, 240, FRAMOSTRA);
        r->setFrameShape(QFrame::Box);
        // Index 5 is the cell under S.TÉC: the headings before it cover 1+1+2+1 = 5 cells,
        // numbered 0 to 4. Moving a heading means moving this index too.
        r->setBackColor(i == 5 ? COR_ESTAGIO_STEC : COR_ESTAGIO);
        LBLMS.push_back(r);
    }
    legendado(criar<Rotulo>("LBL(59)", 120, 840, 600, 300, FRAMOSTRA), "SPS")->setFontBold(true);
    auto status = [this](const char* nome, int esquerda, int largura, long long cor) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, 840, largura, 300, FRAMOSTRA);
        r->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
        r->setFontSize(9.75);
        r->setFontBold(true);
        r->setBackColor(cor);
        return r;
    };
    LBLSTATUSMERIDANO = status("LBLSTATUSMERIDANO", 780, 6300, COR_AMARELO);
    LBLSTATUSPARADO = status("LBLSTATUSPARADO", 7200, 4440, COR_LARANJA);
    LBLSTATUSPARADO->setAlignment(Qt::AlignCenter);
}

void TelaOrcamento::acomodarCabecalhos(const std::vector<Rotulo*>& cabecalhos)
{
    // A stage heading wider than its cells ("EXPEDIÇÃO" over one cell) takes room from the
    // headings beside it, each lending at most half of what its own caption leaves free: every
    // heading stays whole and over its own cells, and none reaches over another.
    const int n = static_cast<int>(cabecalhos.size());
    // All sizes are worked out in these arrays and applied at the end, so a heading's slack and
    // need are judged by its original width. folga is what it may lend to one side, falta what its
    // own caption lacks.
    std::vector<int> esquerda(n), largura(n), folga(n), falta(n);
    for (int i = 0; i < n; ++i) {
        const Rotulo* r = cabecalhos[size_t(i)];
        esquerda[i] = r->x();
        largura[i] = r->width();
        const int precisa = r->fontMetrics().horizontalAdvance(r->text()) + 8;
        // Halved because both neighbours may borrow from the same heading; with 20 spare it lends
        // up to 10 to each side and its own caption still fits.
        folga[i] = std::max(0, largura[i] - precisa) / 2;
        falta[i] = std::max(0, precisa - largura[i]);
    }
    // the strip's own margin on the left of the first heading
    int margemEsquerda = std::max(0, cabecalhos.empty() ? 0 : esquerda[0] - 3);
    for (int i = 0; i < n; ++i) {
        if (!falta[i]) continue;
        // A reference, so what is taken below is deducted from the neighbour's slack and cannot be
        // lent a second time. The first heading has no neighbour and draws on the strip's margin.
        int& livreEsquerda = i > 0 ? folga[i - 1] : margemEsquerda;
        // The last heading has nothing to borrow from on its right, hence the null and the zero
        // further down.
        int* livreDireita = i + 1 < n ? &folga[i + 1] : nullptr;
        int aEsquerda = std::min((falta[i] + 1) / 2, livreEsquerda);
        int aDireita = livreDireita ? std::min(falta[i] - aEsquerda, *livreDireita) : 0;
        // Second try for the left side, which takes over what the right could not give. Lacking 11
        // with 20 free on the left and 3 on the right, the first share is 6, the right gives 3,
        // and the left is raised to 8, which makes 11.
        aEsquerda = std::min(falta[i] - aDireita, livreEsquerda);
        livreEsquerda -= aEsquerda;
        if (livreDireita) *livreDireita -= aDireita;
        esquerda[i] -= aEsquerda;
        largura[i] += aEsquerda + aDireita;
        // The lender shrinks by exactly what was taken, so the two edges move together and the
        // headings do not overlap.
        if (i > 0) largura[i - 1] -= aEsquerda;
        if (i + 1 < n) {
            // The right neighbour also has to start later, because its left edge is the one that
            // gives way.
            esquerda[i + 1] += aDireita;
            largura[i + 1] -= aDireita;
        }
    }
    for (int i = 0; i < n; ++i) {
        Rotulo* r = cabecalhos[size_t(i)];
        r->setGeometry(esquerda[i], r->y(), largura[i], r->height());
    }
}

// Places a caption with its framed field 240 lower, both inside FRAORDEMSERVICO, which must
// already exist. An empty caption creates no caption label, and larguraLegenda lets a caption be
// wider than its field; left at zero or less, the field's width is used.
Rotulo* TelaOrcamento::valor(const char* nome, const char* legenda, int esquerda, int topo, int largura,
                             int larguraLegenda)
{
    if (*legenda)
        legendaDe(nome, legenda, esquerda, topo, larguraLegenda > 0 ? larguraLegenda : largura, 240, FRAORDEMSERVICO);
    return quadro(nome, esquerda, topo + 240, largura, FRAORDEMSERVICO);
}

void TelaOrcamento::criarAbaOrdem(QWidget* pagina)
{
    // Created first, because valor puts every field into this frame.
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 6180, pagina), "DADOS DA OS");
    auto* fra = FRAORDEMSERVICO;
    criar<Rotulo>("LBLMENTRADA", 120, 240, 11200, 240, fra)
        ->setText(QStringLiteral("    INFORMAÇOES DA ENTRADA     ORDEM DE SERVIÇO                             NOTA "
                                 "FISCAL ENTRADA"));
    LBLRMR = valor("LBLRMR", "RMR .:", 120, 480, 1800);
    LBLNRFENTRADA = valor("LBLNRFENTRADA", "FICHA ENTRADA .:", 2040, 480, 1800);
    LBLNR_NFE = valor("LBLNR_NFE", "NF-e", 7320, 480, 2000);
    LBLDT_NFE = valor("LBLDT_NFE", "DATA", 9440, 480, 1800);
    // each field of the identification row under its own word (one heading line over the row named a
    // manufacturer and a customer serial the row does not hold, the equipment type under the latter)
    LBLCTRLINTERNO = valor("LBLCTRLINTERNO", "CTRL INTERNO", 120, 1080, 1800);
    LBLSERIE = valor("LBLSERIE", "SERIE PECA", 2040, 1080, 2400);
    // the equipment type shows its code and its name ("7-PLACA ELETRONICA")
    LBLTIPOEQUIPA = valor("LBLTIPOEQUIPA", "TIPO EQUIPAMENTO", 4560, 1080, 2640);
    LBLSETOR = valor("LBLSETOR", "SETOR/DEPTO", 7320, 1080, 3920);
    LBLPARTN = valor("LBLPARTN", "PARTN", 120, 1680, 1800);
    LBLcPROD = valor("LBLcPROD", "CODIGO", 2040, 1680, 1800);
    LBLPN_CLIENTE = valor("LBLPN_CLIENTE", "PN CLIENTE", 3960, 1680, 2400);
    LBLNOMEPRODUTO = valor("LBLNOMEPRODUTO", "PRODUTO", 6480, 1680, 4760);
    LBLCCSP = valor("LBLCCSP", "CCSP .:", 120, 2280, 900);
    LBLNOMECCSP = valor("LBLNOMECCSP", "", 1080, 2280, 2760);
    // The code field is 900 wide but its caption gets 3720, from 3960 to 7680, which is also where
    // the service name beside it ends (4920 + 2760); one heading thus serves both fields.
    LBLCS = valor("LBLCS", "CODIGO DO SERVIÇO", 3960, 2280, 900, 3720);
    LBLCONTASERVICO = valor("LBLCONTASERVICO", "", 4920, 2280, 2760);
    LBLSITITEM = valor("LBLSITITEM", "SITUAÇÃO DO ITEM .:", 7800, 2280, 3440);
    LBLSITOS = valor("LBLSITOS", "SITOS .:", 120, 2880, 900);
    LBLSTATUSOS = valor("LBLSTATUSOS", "", 1080, 2880, 2760);
    LBLSPROD = valor("LBLSPROD", "Sprod .:", 3960, 2880, 900);
    LBLSTATUS_PRODUTO = valor("LBLSTATUS_PRODUTO", "", 4920, 2880, 2760);
    LBLCLIENTE = valor("LBLCLIENTE", "RAZÃO SOCIAL", 120, 3480, 5400);
    LBLDATAENTRADA = valor("LBLDATAENTRADA", "ENTRADA", 5640, 3480, 1300);
    LBLHORAENTRADA = valor("LBLHORAENTRADA", "HORA", 7060, 3480, 1100);
    LBLFUNCIONARIO_RCBTO = valor("LBLFUNCIONARIO_RCBTO", "RECEBIDO POR", 8280, 3480, 2060);
    LBLDIAS = valor("LBLDIAS", "TEMPO", 10460, 3480, 780);
    // Qt does not paint a plain label's background from its palette unless this is on, and the
    // situation's colour would not show.
    LBLSITITEM->setAutoFillBackground(true);
    // Kept while no order has coloured the label yet; encherOrdem passes it on as the colour to
    // return to, and reading it later could pick up a former order's mark.
    corSituacaoItem_ = LBLSITITEM->BackColor();
    LBLMOSTRARPNCORRETO = legendado(criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 4080, 6000, 240, fra),
                                    "ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>");
    LBLMOSTRARPNCORRETO->setVisible(false);
}

void TelaOrcamento::criarAbaForaTabela(QWidget* pagina)
{
    FRAFORATABELA = legendado(criar<Moldura>("FRAFORATABELA", 60, 60, 11520, 6180, pagina), "ORÇAMENTO FORA DE TABELA");
    // Box i, its caption and the record's mark i share one index, so the captions may not be
    // reordered without the marks in the record.
    for (int i = 0; i < 5; ++i)
        OP.push_back(
            legendado(criar<Marcador>(QStringLiteral("OP%1").arg(i + 1), 120, 300 + i * 420, 11200, 330, FRAFORATABELA),
                      LEGENDAS_FORA_TABELA[i]));
    titulo("LBLMOBS", "OBSERVAÇÃO:", 120, 2460, 3000, FRAFORATABELA);
    TXTOBS = criar<CaixaTexto>("TXTOBS", 120, 2700, 11280, 360, FRAFORATABELA);
}

Rotulo* TelaOrcamento::titulo(const char* nome, const char* legenda, int esquerda, int topo, int largura, QWidget* pai)
{
    return legendado(criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo, largura, 240, pai), legenda);
}

Rotulo* TelaOrcamento::quadro(const char* nome, int esquerda, int topo, int largura, QWidget* pai)
{
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo, largura, 285, pai);
    r->setFrameShape(QFrame::Panel);
    return r;
}

// ---------------------------------------------------------------------------------------------
// The frame

void TelaOrcamento::identificar(plataforma::Formulario CFS, plataforma::Processo PSE)
{
    identificarFormulario(CFS.valor());
    // The process code is kept as text in this label, from which CONSISTE reads it back for the
    // gate.
    LBLPSE->setText(PSE.texto());
}

void TelaOrcamento::voltarAoInicio()
{
    irPara("INICIAR");
}

void TelaOrcamento::abrirAjuda()
{
    // Both globals are set before the help screen is shown, so they already name this screen when
    // it opens.
    G_FORM_ATUAL = QStringLiteral("ORÇAMENTO");
    G_CONTEXTO = G_FORM_ATUAL;
    Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
}

bool TelaOrcamento::lerOrdem(OsOrcamento& os)
{
    // Two different failures give false: no order number at all ends quietly, while a number
    // without a record also goes through RECUSAR_OS_AUSENTE. The caller's record is untouched in
    // both cases.
    if (LBLOS->text().isEmpty()) return false;
    std::optional<OsOrcamento> lido = LER_OS_ORCAMENTO(numero(LBLOS));
    if (!lido) {
        RECUSAR_OS_AUSENTE();
        return false;
    }
    os = std::move(*lido);
    // Filled here so that a concrete screen finds the shared labels ready when lerOrdem returns
    // true and needs to add just its own fields.
    encherOrdem(os);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Search

ModoNumero TelaOrcamento::modoBusca() const
{
    return OPTSERIE->Value() ? ModoNumero::SERIE : OPTCTRLI->Value() ? ModoNumero::CTRLI : ModoNumero::OS;
}

void TelaOrcamento::escolherBusca(ModoNumero modo)
{
    const Busca b = busca(modo);
    LBLAJUDA->setText(QString::fromUtf8(b.ajuda));
    LBLMOSTRAOS->setText(QString::fromUtf8(b.legenda));
    LBLMOSTRAOS->setBackColor(b.cor);
    // A number typed for the former kind is dropped, because the key filter judges keys by the
    // kind now marked.
    TXTNUMERO->clear();
    if (acao() != QLatin1String("INICIAR")) SetFocus(TXTNUMERO);
}

void TelaOrcamento::teclaDoNumero(int& KeyAscii)
{
    // Every key but Enter goes to the filter, by reference, and nothing else happens; the search
    // below belongs to Enter (13).
    if (KeyAscii != 13) {
        FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, modoBusca());
        return;
    }
    // Enter on a number that does not count as informed for this kind is ignored before the action
    // word is touched.
    if (!NUMERO_INFORMADO(TXTNUMERO->text(), modoBusca())) return;
    // The word must stand before the check, since CONSISTE picks its branch by it; with the former
    // word left in place it would check that step's fields and look up no order.
    LBLPROCESSO->setText(QStringLiteral("SEL"));
    CONSISTE();
    seguirConsistencia(TXTNUMERO);
}

void TelaOrcamento::escolherDaLista()
{
    const LinhaFluxoTrabalho* l = linhas::daLinha(fluxo_, GRIDDADOS->Row());
    // Both tests are needed: a click on the heading leaves the grid's current row where it was, so
    // Row() may still point at a valid order while MouseRow() is 0.
    if (!l || GRIDDADOS->MouseRow() == 0) return;
    // The number has to be in LBLOS before the move to SEL, as the load takes the order from that
    // label.
    LBLOS->setText(l->NR_OS);
    irPara("SEL");
}

// ---------------------------------------------------------------------------------------------
// The load

void TelaOrcamento::encherOrdem(const OsOrcamento& os)
{
    // Each entry ties a member of the record to the label that shows it. Several of these labels
    // are hidden and feed later steps, so dropping an entry leaves the previous order's value to
    // be used with the new one.
    carga::encher(os, {
                          {&OsOrcamento::NR_OS, LBLOS},
                          {&OsOrcamento::RMR, LBLRMR},
                          {&OsOrcamento::NR_DF, LBLNR_NFE},
                          {&OsOrcamento::DT_DF, LBLDT_NFE},
                          {&OsOrcamento::CODPROD, LBLCODPROD},
                          {&OsOrcamento::CODIGO, LBLcPROD},
                          {&OsOrcamento::PARTN, LBLPARTN},
                          {&OsOrcamento::EQP, LBLTIPOEQUIPA},
                          {&OsOrcamento::NOME_PRODUTO, LBLNOMEPRODUTO},
                          {&OsOrcamento::PN_CLIENTE, LBLPN_CLIENTE},
                          {&OsOrcamento::CTRL_INTERNO, LBLCTRLINTERNO},
                          {&OsOrcamento::SERIE_PECA, LBLSERIE},
                          {&OsOrcamento::CS, LBLCS},
                          {&OsOrcamento::NOME_SERVICO, LBLCONTASERVICO},
                          {&OsOrcamento::DM, LBLDM},
                          {&OsOrcamento::SIT_ITEM, LBLSITITEM},
                          {&OsOrcamento::CRS, LBLCRS, "0"},
                          {&OsOrcamento::CMZ, LBLCMZ},
                          {&OsOrcamento::RAZAO_SOCIAL, LBLCLIENTE},
                          {&OsOrcamento::DT_EM, LBLDATAENTRADA},
                          {&OsOrcamento::HR_EM, LBLHORAENTRADA},
                          {&OsOrcamento::USUARIO_OS, LBLFUNCIONARIO_RCBTO},
                          {&OsOrcamento::NRFE, LBLNRFENTRADA},
                          {&OsOrcamento::NDF, LBLNDF},
                          {&OsOrcamento::OSVDA, LBLNRPEDIDO, "0"},
                      });
    carga::encherCodigoETexto(os.cSetor, LBLcSetor, os.NOME_SETOR, LBLSETOR);
    carga::encherCodigoETexto(os.CCSP, LBLCCSP, os.NOME_CCSP, LBLNOMECCSP);
    carga::encherCodigoETexto(os.S_PROD, LBLSPROD, os.SITPROD, LBLSTATUS_PRODUTO);
    carga::encherCodigoETexto(os.SIT_OS, LBLSITOS, os.SITOS, LBLSTATUSOS);
    // LBLSPS keeps the status as it was read. gravarPasso later demands that the stored order
    // still has it, so nothing should change this label between the load and the save.
    carga::encherCodigoETexto(os.SPS, LBLSPS, os.STATUS_MERIDANO, LBLSTATUSMERIDANO);

    // the item situation: divergent red, correct light green, any other the label's own colour
    const bool divergente = carga::marcarSituacaoItem(LBLSITITEM, corSituacaoItem_);
    // The warning follows the same verdict as the colour, and is hidden again when the next order
    // is not divergent.
    LBLMOSTRARPNCORRETO->setVisible(divergente);

    // the off-table marks: only an off-table budget ticks its damage boxes and shows its note
    for (int i = 0; i < 5; ++i) OP[static_cast<size_t>(i)]->setValue(os.FORATABELA && os.MARCAS_FORA_TABELA[i]);
    TXTOBS->setText(os.FORATABELA ? os.OBSERVACAO : QString());

    G_DIAS_DECORRIDOS = os.DIAS_DESDE_ENTRADA;
    LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));
}

bool TelaOrcamento::gravarPasso(const std::function<void(bool notas)>& escritores)
{
    // The setting is read once, before the guarded step begins; a value other than "S", an absent
    // one included, means the writers are told to leave out the service notes.
    const bool notas =
        core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("INFOSERVICE"),
                                        core::SESSAO().crss()) == QLatin1String("S");
    const bool gravado = core::PASSO_GUARDADO([&] {
        // First inside the step, ahead of the writers: the order's stored SPS must equal the one
        // on the screen. If the screen loaded 230 and another desk has since moved the order on,
        // the step fails here and no writer runs.
        core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"),
                            plataforma::regras::chaveDeBusca(LBLOS->text()), QStringLiteral("SPS"),
                            Valor(LBLSPS->text()));
        escritores(notas);
    });
    // Runs whether or not the step was recorded, so the screen's labels cannot be relied on after
    // this call. Callers that need the order or its status for a message copy them beforehand, as
    // gravarEAvisar does inside its writers.
    BTCANCELAR_Click();
    return gravado;
}

void TelaOrcamento::mostrarFaixa()
{
    // With no status loaded the strip is left as it stands; otherwise numero would turn the empty
    // label into status 0 and the strip would be painted for that.
    if (LBLSPS->text().isEmpty()) return;
    services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO, numero(LBLSPS));
}

}  // namespace service
