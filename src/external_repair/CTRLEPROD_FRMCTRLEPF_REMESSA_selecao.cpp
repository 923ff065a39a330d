// The remittance screen: the choice of the party and of the dispatches, the dispatch type, the
// remittance, unit and item grids and the dispatch detail view.

#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"

#include "codigos.h"
#include "grade_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/combos.h"
#include "services/grades.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// The chosen party kind only gates the load: with the combo empty nothing happens, and with a kind
// chosen the same filter, TF_S equal to S, is applied. LBLRAZAOSOCIAL_Click calls this handler
// directly to refill the names when the user goes back to choosing.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBTIPORAZAO_Click()
{
    trap("Y-0085-00007", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->text().isEmpty()) return;
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBRAZAOSOCIAL, QStringLiteral("SIS_RS_FORNECEDOR"),
                                              QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("TF_S"),
                                              QStringLiteral("S"));
    });
}

// Resolves the chosen party, shows it, and reloads the dispatch grid for it. Because the reload
// leaves the rows unmarked, the marks are carried across by dispatch number, not by row, since the
// same dispatch may stand on another row of the new list.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBRAZAOSOCIAL_Click()
{
    trap("Y-0085-00006", "CMBRAZAOSOCIAL_Click", [this] {
        std::optional<ParteRemessa> parte;
        // False ends the handler. A true result can still leave `parte` empty, and either of its
        // two fields can be missing, so each label is written only when its value is there.
        if (!parteEscolhida(*CMBTIPORAZAO, CMBRAZAOSOCIAL, parte)) return;
        if (parte && parte->ETIQUETA) LBLETIQUETA->setText(*parte->ETIQUETA);
        if (parte && parte->CMZ) LBLCMZ->setText(*parte->CMZ);
        if (plataforma::Codigo::lido(LBLIDcRS->text()) == IDCRS_MATRIZ) {
            // a headquarters: the branch picker is offered; the remittance stays with the headquarters
            G_CONTEXTO = LBLFORMULARIO->text();
            G_PROCESSO = LBLPROCESSO->text();
            // Opened after the two globals are set, so they already hold this screen's form and
            // process labels when the dialog starts.
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        }
        razaoMostrada(LBLRAZAOSOCIAL, FRARAZAOSOCIAL, FRAMOSTRARRS, BTCANCELAR);
        // the dispatches marked before the supplier was chosen stay marked where it lists them
        QStringList marcadosAntes;
        // Must run before CARREGAR_GRIDENVIO, which empties envios_; envioDaLinha could no longer
        // give the number of an old row afterwards.
        for (int r = 1; r < GRIDDADOS->Rows(); ++r)
            if (marcado(r)) marcadosAntes << envioDaLinha(r).NR_ENVIO;
        CARREGAR_GRIDENVIO();
        int primeiro = 0;
        // One entry per grid row, with entry 0 standing for the heading, so a row number indexes
        // the vector without an offset.
        std::vector<bool> marcas(static_cast<std::size_t>(GRIDDADOS->Rows()), false);
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            marcas[static_cast<std::size_t>(r)] = marcadosAntes.contains(envioDaLinha(r).NR_ENVIO);
            if (marcas[static_cast<std::size_t>(r)] && !primeiro) primeiro = r;
        }
        // With no mark to restore, the freshly loaded grid is left as it is. Otherwise the whole
        // mark column is written in one go, and the transport labels are taken from the topmost
        // restored row.
        if (primeiro) escreverMarcas(marcas);
        if (primeiro) copiarTransporte(primeiro);
        // Runs even when no mark was restored, so that the volume total and the buttons follow the
        // new list and not the previous one.
        depoisDasMarcas();
    });
}

// Goes back to choosing a party: swaps the two panels, forgets the code and name shown, and
// refills the name combo. While LBLCRS is empty, CARREGAR_GRIDENVIO reads the party code as 0.
void CTRLEPROD_FRMCTRLEPF_REMESSA::LBLRAZAOSOCIAL_Click()
{
    trap("Y-0085-00054", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->setVisible(false);
        FRARAZAOSOCIAL->setVisible(true);
        LBLCRS->clear();
        LBLRAZAOSOCIAL->clear();
        CMBTIPORAZAO_Click();
    });
}

// Lays out the dispatch grid and empties envios_ in the same step, because row r of the grid
// stands for envios_[r - 1]. Column 0 holds the mark; the columns after it take the cells of
// EnvioRemessa::celulas() in order, so a column added or moved here needs the same change there.
void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIDENVIO()
{
    trap("Y-0085-00013", "AJUSTAR_GRIDENVIO", [this] {
        LEIAUTE_GRADE(*GRIDDADOS, {{"SEL", 900, 4},
                                   {"NR ENVIO", 1200, 4},
                                   {"TIPO RAZAO", 1600, 4},
                                   {"RAZAO SOCIAL", 5000, 1},
                                   {"DATA ENVIO", 1500, 4},
                                   {"TIPO ENVIO", 1500, 4},
                                   {"ORDEM COMPRA-OCF", 2500, 4},
                                   {"ITEM-OCF", 1500, 4},
                                   {"ModFrete", 800, 4},
                                   {"Modalidade Frete", 5000, 1},
                                   {"cFrete", 800, 4},
                                   {"Conta do Frete", 3500, 1},
                                   {"TIPO DE CTRLS", 2500, 4},
                                   {"EMBALAGEM", 2500, 4},
                                   {"QTD VOL", 1200, 4},
                                   {"TIPO DE COLETA", 2500, 4},
                                   {"cTP", 1000, 4},
                                   {"TRANSPORTADORA", 5000, 1},
                                   {"Especie de Envio", 1800, 1}});
        envios_.clear();
    });
}

// Reloads the list from the two code labels, party and dispatch type, so a caller must have set
// them first. Both the party handler and the dispatch type handler end up here.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDENVIO()
{
    trap("Y-0085-00012", "CARREGAR_GRIDENVIO", [this] {
        AJUSTAR_GRIDENVIO();
        std::vector<EnvioRemessa> envios = ENVIOS_DA_REMESSA(LBLCRS->text().toLongLong(), LBLIDtCTRLEPF->text());
        // An empty result leaves envios_ empty and clears both the party combo and its code, so
        // the next load needs the party chosen again.
        if (envios.empty()) {
            ui::mensagem(QStringLiteral("NÃO FOI ENCONTRADO NENHUMA REMESSA CORRESPONDENTE AO ITEM SELECIONADO"));
            CMBRAZAOSOCIAL->setTextValue(QString());
            LBLCRS->clear();
            return;
        }
        // each dispatch after its mark, none marked
        std::vector<QStringList> linhas;
        for (const EnvioRemessa& e : envios) linhas.push_back(QStringList{QString()} + e.celulas());
        GRIDDADOS->escreverLinhas(1, std::move(linhas));
        // Stored after the rows are built from it. The local vector is moved from here, so nothing
        // below may read `envios`.
        envios_ = std::move(envios);
        LBLAJUDA->setText(AJUDA_INFORMAR_REMESSA(QString()));
    });
}

// The word ENVIAR in column 0 is the mark itself; no separate flag exists. The click handler,
// marcados and escreverMarcas use the same word, so it has to change in all of them together.
bool CTRLEPROD_FRMCTRLEPF_REMESSA::marcado(int linha) const
{
    return GRIDDADOS->TextMatrix(linha, 0) == QLatin1String("ENVIAR");
}

// Counts rows, not distinct dispatches: one dispatch listed on two purchase-order rows and marked
// on both counts as 2 here, while depoisDasMarcas adds its volumes once.
int CTRLEPROD_FRMCTRLEPF_REMESSA::marcados() const
{
    return static_cast<int>(services::grade::linhasMarcadas(*GRIDDADOS, 0, QStringLiteral("ENVIAR")).size());
}

// Row 1 is envios_[0]. The bounds-checked access throws for the heading row or for a row beyond
// the loaded list. The reference is good only until envios_ is next cleared or replaced, so copy
// what must outlive a reload.
const EnvioRemessa& CTRLEPROD_FRMCTRLEPF_REMESSA::envioDaLinha(int linha) const
{
    return envios_.at(static_cast<std::size_t>(linha - 1));
}

// Rewrites the mark of each data row from a vector indexed by grid row; entry 0 is skipped. For
// example {false, true, false} puts ENVIAR on row 1 and a blank on row 2.
void CTRLEPROD_FRMCTRLEPF_REMESSA::escreverMarcas(const std::vector<bool>& marcas)
{
    std::vector<QStringList> linhas;
    for (std::size_t r = 1; r < marcas.size(); ++r) linhas.push_back({marcas[r] ? QStringLiteral("ENVIAR") : QString()});
    GRIDDADOS->escreverLinhas(1, std::move(linhas));
}

// Makes one row the reference for transport data. GRIDDADOS_Click then compares the other marked
// rows with these labels, and the detail view takes its dispatch number from LBLNR_ENVIO, which is
// set here.
void CTRLEPROD_FRMCTRLEPF_REMESSA::copiarTransporte(int linha)
{
    const EnvioRemessa& e = envioDaLinha(linha);
    LBLNR_ENVIO->setText(e.NR_ENVIO);
    // The values are matched to the fields of TransporteRemessa by position, so their order here
    // has to follow the order in which that struct declares them.
    mostrarTransporte({e.ModFrete, e.MODALIDADE_FRETE, e.cFrete, e.NOME_FRETE, e.codigos.IDtCTRLS, e.TIPO_CTRLS,
                       e.codigos.TTCM, e.TIPO_COLETA, e.cTP, e.TRANSPORTADORA});
    LBLTIPO_EMB->setText(e.TIPO_EMB);
    LBLIDtEMB->setText(e.codigos.IDtEMB);
}

// Overwrites all ten labels, blanks included, so nothing from a previously shown row is left
// beside the new values.
void CTRLEPROD_FRMCTRLEPF_REMESSA::mostrarTransporte(const TransporteRemessa& t)
{
    LBLMODFRETE->setText(t.ModFrete);
    LBLMODALIDADE_FRETE->setText(t.MODALIDADE_FRETE);
    LBLcFRETE->setText(t.cFrete);
    LBLNOME_FRETE->setText(t.NOME_FRETE);
    LBLIDtCTRLS->setText(t.IDtCTRLS);
    LBLTIPO_CTRLS->setText(t.TIPO_CTRLS);
    LBLTTCM->setText(t.TTCM);
    LBLTIPO_COLETA->setText(t.TIPO_COLETA);
    LBLcTP->setText(t.cTP);
    LBLTRANSPORTADORA->setText(t.TRANSPORTADORA);
}

// Toggles the clicked row, then runs three scans over a copy of the marks: one dispatch type, the
// same transport data, one packing kind. Each scan looks only at rows the earlier ones left
// marked, and the outcome goes back to the grid once, at the end.
void CTRLEPROD_FRMCTRLEPF_REMESSA::GRIDDADOS_Click()
{
    trap("Y-0085-00014", "GRIDDADOS_Click", [this] {
        const int clicada = GRIDDADOS->Row();
        // Row 0 is the heading, and a grid of one row or less holds no dispatch to toggle.
        if (GRIDDADOS->Rows() <= 1 || clicada < 1) return;
        // The toggle is made in the grid first, so that marcado() below already sees the new state
        // of the clicked row.
        services::grade::alternarMarca(*GRIDDADOS, clicada, 0, QStringLiteral("ENVIAR"));
        copiarTransporte(clicada);
        const int ultima = GRIDDADOS->Rows() - 1;
        // the marks as they stand, each scan unmarking (with its message) what it refuses
        std::vector<bool> marcas(static_cast<std::size_t>(ultima) + 1, false);
        // With three dispatches `ultima` is 3 and the vector has four entries, 0 to 3, of which
        // entry 0 stays false.
        for (int r = 1; r <= ultima; ++r) marcas[static_cast<std::size_t>(r)] = marcado(r);
        const auto marcada = [&](int r) { return marcas[static_cast<std::size_t>(r)]; };
        const auto desmarcar = [&](int r, const QString& mensagem) {
            ui::mensagem(mensagem);
            marcas[static_cast<std::size_t>(r)] = false;
        };

        // one dispatch type: the topmost marked row's
        QString tipo;
        // A separate flag and not a test for an empty `tipo`, because an empty type on the first
        // marked row must still count as the reference.
        bool primeiro = true;
        // The topmost marked row wins, whichever row was clicked. With rows 1, 2 and 3 marked and
        // of types A, B and A, row 2 is refused with one message while 1 and 3 stay.
        for (int r = 1; r <= ultima; ++r) {
            if (!marcada(r)) continue;
            if (primeiro) {
                tipo = envioDaLinha(r).TIPO_CTRLEPF;
                primeiro = false;
            } else if (envioDaLinha(r).TIPO_CTRLEPF != tipo) {
                desmarcar(r, QStringLiteral("SELECIONE SOMENTE UM TIPO DE ENVIO"));
            }
        }
        // the same transport data as the clicked row
        for (int r = 1; r <= ultima; ++r) {
            if (!marcada(r)) continue;
            const EnvioRemessa& e = envioDaLinha(r);
            // Collected over the three comparisons before unmarking, so a row that differs in
            // freight mode and freight account shows both messages. The clicked row matches
            // itself, since the labels were copied from it.
            bool diferente = false;
            const QString base = QStringLiteral("SELECIONE ENVIO COM OS MESMOS TIPO DE DADOS DE TRANSPORTE-");
            if (e.ModFrete != LBLMODFRETE->text()) {
                ui::mensagem(base + QStringLiteral("MODALIDADE DE TRANSPORTE DIFERENTE"));
                diferente = true;
            }
            if (e.cFrete != LBLcFRETE->text()) {
                ui::mensagem(base + QStringLiteral("NOME DO FRETE DE TRANSPORTE DIFERENTE"));
                diferente = true;
            }
            if (e.TIPO_CTRLS != LBLTIPO_CTRLS->text()) {
                ui::mensagem(base + QStringLiteral("TIPO DE CTRS DIFERENTE"));
                diferente = true;
            }
            if (diferente) marcas[static_cast<std::size_t>(r)] = false;
        }
        // one packing kind, as the database holds it
        const QString embalagem = envioDaLinha(clicada).codigos.IDtEMB;
        for (int r = 1; r <= ultima; ++r)
            if (marcada(r) && envioDaLinha(r).codigos.IDtEMB != embalagem)
                desmarcar(r, QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido"));
        // The refusals reach the grid only here. depoisDasMarcas reads the marks from the grid, so
        // it has to come after this write.
        escreverMarcas(marcas);

        depoisDasMarcas();
        GRIDDADOS->setRow(1);
    });
}

// Recomputes the volume total and the button states from the marks in the grid, keeping nothing
// from the previous call. Call it after each change of marks.
void CTRLEPROD_FRMCTRLEPF_REMESSA::depoisDasMarcas()
{
    // the volumes are those of the dispatches that stay marked
    Decimal volumes(0);
    // Numbers already added. A dispatch of 4 volumes that is marked on two rows adds 4, not 8.
    QStringList enviados;
    for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
        if (!marcado(r)) continue;
        const QString& numero = envioDaLinha(r).NR_ENVIO;
        if (enviados.contains(numero)) continue;  // a dispatch listed once per purchase-order link
        enviados << numero;
        // A dispatch without a quantity counts as 0 volumes, so the conversion is not handed an
        // empty text.
        const QString& qtd = envioDaLinha(r).codigos.QTD_VOL;
        volumes += Decimal::dePonto(qtd.isEmpty() ? QStringLiteral("0") : qtd);
    }
    // Blank means that nothing is marked, as distinct from marked dispatches whose volumes add up
    // to zero.
    LBLQTD_VOL->setText(enviados.isEmpty() ? QString() : volumes.textoPonto(0));

    const int restantes = marcados();
    // Sending needs at least one marked row and the detail view exactly one. BTCANCELAR is only
    // switched on here: removing the last mark does not hide it.
    BTENVIO->setVisible(restantes > 0);
    if (restantes > 0) BTCANCELAR->setVisible(true);
    BTMOSTRARENVIO->setVisible(restantes == 1);
}

// The code lookup comes first because it fills LBLIDtCTRLEPF, which both the operation lookup and
// the grid reload read. Without a code the handler stops and the earlier list stays.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBTIPO_CTRLEPF_Click()
{
    trap("Y-0085-00032", "CMBTIPO_CTRLEPF_Click", [this] {
        if (!codigoDaEscolha(*CMBTIPO_CTRLEPF, LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF"))
            return;
        const OperacaoRemessa op = OPERACAO_DO_TIPO(LBLIDtCTRLEPF->text());
        // An operation without a type text keeps the text already shown, whereas the two operation
        // codes below are overwritten even with blanks.
        if (!op.TIPO.isEmpty()) LBLTIPODEENVIO->setText(op.TIPO);
        // a type without operation codes leaves none behind from an earlier type
        LBLOFE->setText(op.OFE);
        LBLCNOP->setText(op.CNOP);
        CARREGAR_GRIDENVIO();
    });
}

// The item number is followed by the seven columns that CARREGAR_GRIDREMESSA cuts from the
// dispatch cells; adding a column means widening that cut.
void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIDREMESSA()
{
    trap("Y-0085-00023", "AJUSTAR_GRIDREMESSA", [this] {
        LEIAUTE_GRADE(*GRIDREMESSA, {{"ITEM", 900, 4},
                                     {"NR ENVIO", 1500, 4},
                                     {"TIPO RAZAO", 1600, 4},
                                     {"RAZAO SOCIAL", 5000, 4},
                                     {"DATA ENVIO", 1500, 4},
                                     {"TIPO ENVIO", 2200, 4},
                                     {"ORDEM COMPRA-OCF", 2500, 4},
                                     {"ITEM-OCF", 1500, 4}});
    });
}

// Builds the remittance list from the marked rows, numbering them afresh: if rows 2 and 5 are
// marked they become items 1 and 2. The dispatch grid and envios_ are only read.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDREMESSA()
{
    trap("Y-0085-00024", "CARREGAR_GRIDREMESSA", [this] {
        AJUSTAR_GRIDREMESSA();
        // each marked dispatch after its item number: number, party kind, name, date, type and
        // purchase order with its item
        std::vector<QStringList> linhas;
        for (int r = 1; r < GRIDDADOS->Rows(); ++r)
            if (marcado(r))
                linhas.push_back(QStringList{QString::number(linhas.size() + 1)} + envioDaLinha(r).celulas().mid(0, 7));
        GRIDREMESSA->escreverLinhas(1, std::move(linhas));
    });
}

// Also empties unidades_, which restarts the running number at 1. Call it once before a series of
// loads, not before each load, or the units of the earlier dispatches are lost.
void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIENVIO_DETALHE()
{
    trap("Y-0085-00025", "AJUSTAR_GRIENVIO_DETALHE", [this] {
        LEIAUTE_GRADE(*GRIDENVIO, {{"ITEM", 900, 4},
                                   {"NR OS", 1500, 4},
                                   {"RAZAO SOCIAL", 5000, 4},
                                   {"PN CLIENTE", 2000, 4},
                                   {"NOME DO PRODUTO", 5000, 4},
                                   {"CTRL INTERNO", 1500, 4},
                                   {"SERIE PRODUTO", 3000, 4},
                                   {"CODIGO", 1000, 4},
                                   {"CODPROD", 1000, 4},
                                   {"ORDEM COMPRA-OCF", 2500, 4},
                                   {"ITEM-OCF", 1500, 4}});
        unidades_.clear();
    });
}

// Appends the units of the dispatch in LBLNR_ENVIO and does not lay the grid out itself. After a
// dispatch with 3 units, one with 2 adds rows numbered 4 and 5.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDENVIO_DETALHE()
{
    trap("Y-0085-00026", "CARREGAR_GRIDENVIO_DETALHE", [this] {
        if (LBLNR_ENVIO->text().isEmpty()) return;
        const std::vector<UnidadeDaRemessa> unidades = UNIDADES_REMESSA(LBLNR_ENVIO->text().toLongLong());
        // Returns before unidades_ and the grid are touched, so units loaded earlier stay.
        if (unidades.empty()) {
            ui::mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM ITEM "));
            return;
        }
        // after the units of the dispatches loaded before, each after its running number
        std::vector<QStringList> linhas;
        for (const UnidadeDaRemessa& u : unidades) {
            // Added before the row is built, so size() is already this unit's own number.
            unidades_.push_back(u);
            linhas.push_back(QStringList{QString::number(unidades_.size())} + u.celulas());
        }
        GRIDENVIO->escreverLinhas(GRIDENVIO->Rows(), std::move(linhas));
    });
}

// Replaces the two grids by the fiscal page with the dispatch details. The layout call must come
// before the load, which only appends.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTMOSTRARENVIO_Click()
{
    trap("Y-0085-00028", "BTMOSTRARENVIO_Click", [this] {
        GRIDREMESSA->setVisible(false);
        GRIDDADOS->setVisible(false);
        TABGERAL->setVisible(true);
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
        TABGERAL->setTabVisible(ABA_PRENOTA, false);
        TABGERAL->setTabVisible(ABA_FISCAL, true);
        FRAPRODUTOS->setVisible(false);
        FRAENVIO->setVisible(true);
        TABGERAL->setTab(ABA_FISCAL);
        MOSTRAR_OS_CTRLEPF_ENVIO();
        AJUSTAR_GRIENVIO_DETALHE();
        CARREGAR_GRIDENVIO_DETALHE();
        BTMOSTRARENVIO->setVisible(false);
        BTENVIO->setVisible(false);
        BTANULAR->setVisible(true);
    });
}

// Reads the header by the number in LBLNR_ENVIO. When no header is found, both labels keep what
// they showed.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_OS_CTRLEPF_ENVIO()
{
    trap("Y-0085-00029", "MOSTRAR_OS_CTRLEPF_ENVIO", [this] {
        const auto envio = CABECALHO_ENVIO(LBLNR_ENVIO->text().toLongLong());
        if (!envio) return;
        LBLNOMEFORNECEDOR->setText(envio->RAZAO_SOCIAL);
        LBLTIPODEENVIO->setText(envio->TIPO_CTRLEPF);
    });
}

// Leaves the detail view and brings the grids back with their marks untouched, which is why
// BTENVIO can be shown at once. BTMOSTRARENVIO stays hidden until depoisDasMarcas next decides on
// it.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTANULAR_Click()
{
    trap("Y-0085-00027", "BTANULAR_Click", [this] {
        BTANULAR->setVisible(false);
        BTENVIO->setVisible(true);
        BTMOSTRARENVIO->setVisible(false);
        TABGERAL->setVisible(false);
        GRIDREMESSA->setVisible(true);
        GRIDDADOS->setVisible(true);
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
    });
}

// Layout and fill run under two traps with their own codes, so a failure is reported for the step
// it came from.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDRELDADOS()
{
    trap("Y-0085-00041", "AJUSTAR_GRIDRELDADOS", [this] {
        LEIAUTE_GRADE(*GRIDRELDADOS, {{"ITEM", 900, 4},
                                      {"SUBITEM", 900, 1},
                                      {"CODIGO", 900, 1},
                                      {"NOME DO PRODUTO", 3500, 1},
                                      {"PN CLIENTE", 1400, 1},
                                      {"OSADECLI", 1200, 4},
                                      {"CTRLI ADECLI", 1400, 4},
                                      {"SERIE ADECLI", 1500, 4},
                                      {"CODPROD", 1800, 4},
                                      {"ORDEM COMPRA-OCF", 2500, 4},
                                      {"ITEM-OCF", 2500, 4}});
    });
    trap("Y-0085-00042", "CARREGAR_GRIDRELDADOS", [this] {
        // one unit per row of the unit grid, in its order: item and subitem its number, then its
        // product, order and purchase order
        unidadesDaNota_ = unidades_;
        // unidadesDaNota_ has just become a copy, so later changes to unidades_ do not reach it.
        // The protocol items are emptied with it, so that none from an earlier list remain beside
        // the new one.
        itensProtocolo_.clear();
        std::vector<QStringList> linhas;
        for (const UnidadeDaRemessa& u : unidadesDaNota_) {
            // Item and subitem carry the same number: the second unit is written as 2 and 2.
            const QString n = QString::number(linhas.size() + 1);
            linhas.push_back({n, n, u.CODIGO, u.NOME_PRODUTO, u.PN_CLIENTE, u.NR_OS, u.CTRL_INTERNO, u.SERIE_PECA,
                              u.CODPROD, u.OCF, u.ITEM});
        }
        GRIDRELDADOS->escreverLinhas(1, std::move(linhas));
    });
}

}  // namespace external_repair
