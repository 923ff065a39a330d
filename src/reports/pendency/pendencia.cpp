/*
 * Builds the rows of the pending-work lists kept over the return-note items, and the stored table
 * from which the repair list is read. A detailed loader composes its statement in G_SQL, has the
 * filter add conditions and order, runs it, and turns each record into text cells whose index is
 * the grid's column. The three service lists share that path and go to LISTA_SINTETICA instead
 * when only the summary form is ticked; the fiscal grid has its own shorter path and no summary.
 * The repair list takes two calls: GRAVAR_RELATORIO_PDCIASERVICO stores the filtered rows under a
 * computer's name, then LER_RELATORIO_PDCIASERVICO reads them back. G_SQL, G_SQL_VALORES and
 * G_CONEXAO are shared by all of them, so one statement must be composed and run before the next
 * is begun.
 */
#include "pendencia.h"

#include "reports/textos.h"

#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

#include <array>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

// A code compared whether the column arrives as a number or as a text.
bool vale(const Valor& v, int n)
{
    // Null matches no number. The comparison is between texts, so " 4 " equals 4 after trimming
    // but "04" does not.
    return !v.ehNulo() && v.texto().trimmed() == QString::number(n);
}

// "EMPRESA" for party type 10, "CLIENTE" for any other; empty when there is none.
QString tipoParte(const Valor& IDtRS)
{
    // Null has to leave first: vale answers false for it, and the next line would then call a
    // missing party "CLIENTE".
    if (IDtRS.ehNulo()) return {};
    return vale(IDtRS, 10) ? QStringLiteral("EMPRESA") : QStringLiteral("CLIENTE");
}

// The fields the detailed pending lists' cells are made of, each found once in a statement's
// columns (a list's statement selects the ones its cells read).
enum Campo {
    // The values index both NOMES and the position array, so a new field goes in at the same place
    // in the enum and in NOMES, before CAMPOS, which stays last because it is the count.
    NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, IDtRS, IDcRS, NOME_FILIAL, RAZAO_SOCIAL, CCSP, SERIE_PECA, CTRL_INTERNO,
    SERIAL_CLIENTE, RMR, NR_NFE, DT_NFE, NOME_SETOR, DT_EM, SIT_ITEM, DM, OCC, DT_VAL, STATUS, RMX, NR_FISCAL, NR_DF,
    DT_DF, IDtCTRLS, TIPO_CTRLS, NR_CTRLS, NR_ERM, DT_FIN, StDEV, STATUS_DEV, VEM_IBM, NR_LACRE, PRNFE, SSERV, SPS,
    SIT_OS, NOME_EQP, CLASSE_PRODUTO, NOME_RSTR, PN_DIVERGE, CAMPOS
};
// In the order of Campo. A name too many does not compile, but a name too few does: it leaves a
// null pointer at the end, which the column lookup would then be given.
const char* const NOMES[CAMPOS] = {
    "NR_OS",      "CODIGO",     "NOME_PRODUTO", "PN_CLIENTE", "IDtRS",      "IDcRS",     "NOME_FILIAL",
    "RAZAO_SOCIAL", "CCSP",     "SERIE_PECA",   "CTRL_INTERNO", "SERIAL_CLIENTE", "RMR",  "NR_NFE",
    "DT_NFE",     "NOME_SETOR", "DT_EM",        "SIT_ITEM",   "DM",         "OCC",       "DT_VAL",
    "STATUS",     "RMX",        "NR_FISCAL",    "NR_DF",      "DT_DF",      "IDtCTRLS",  "TIPO_CTRLS",
    "NR_CTRLS",   "NR_ERM",     "DT_FIN",       "StDEV",      "STATUS_DEV", "VEM_IBM",   "NR_LACRE",
    "PRNFE",      "SSERV",      "SPS",          "SIT_OS",     "NOME_EQP",   "CLASSE_PRODUTO", "NOME_RSTR",
    "PN_DIVERGE"};

// A row of a detailed pending list's statement: its fields by the positions found for the
// statement (a field it does not select is runtime error 3265 when read).
struct Linha {
    // Holds references only: to the record being read and to the loader's position array. It is
    // valid inside the row callback and must not be kept after it; the text and values taken from
    // it may be.
    const db::LinhaLida& r;
    const std::array<int, CAMPOS>& p;
    QString t(Campo c) const { return r.texto(p[c]); }
    Valor v(Campo c) const { return r.valor(p[c]); }
};

// Party type 1: the branch's name for a branch customer, else the corporate name (empty when the
// registration kind is missing); any other type: "SERVIÇO INTERNO"; empty when there is none.
QString nomeParte(const Linha& l)
{
    // The type is decided before the registration kind is looked at, so type 10 with a Null kind
    // still gives "SERVIÇO INTERNO". For type 1, kind 4 gives NOME_FILIAL, kind 2 gives
    // RAZAO_SOCIAL, and a Null kind gives an empty cell.
    const Valor tipo = l.v(IDtRS), registro = l.v(IDcRS);
    if (tipo.ehNulo()) return {};
    if (!vale(tipo, 1)) return QStringLiteral("SERVIÇO INTERNO");
    if (registro.ehNulo()) return {};
    return l.t(vale(registro, 4) ? NOME_FILIAL : RAZAO_SOCIAL);
}

// The common head of the pending lists' statements over the return-note items.
const char* const ITENS =
    "A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.NR_OS,A.IDtRS,A.CRS,A.CMZ,"
    "A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,"
    "A.DM,A.SIT_ITEM,A.NR_OCC,A.SPS,A.NR_FISCAL,";

// The source of the summed pending lists over the return-note items; `statusDoItem` names the
// item's own status (the earlier grid) rather than the position's.
FonteSintetica fonteItens(bool statusDoItem)
{
    // The members filled below are pieces of SQL, not values. Each one uses an alias that `origem`
    // must define, so a join removed or renamed there breaks the members that name it.
    FonteSintetica s;
    // Left joins keep an item that has no order, product or party. They can also repeat one: an
    // order with two positions brings its item out twice, which is why the item's own key travels
    // along in chaveItem.
    s.origem = QStringLiteral(
        " from fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP");
    // The join must use the same column as `s.sps` further down; otherwise the status code and the
    // status text of one row would come from different places.
    s.origem += statusDoItem ? QStringLiteral(" LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SPS")
                             : QStringLiteral(" LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=B1.SPS");
    s.chaveItem = QStringLiteral("A.IDRNF");
    s.quantidade = QStringLiteral("A.QTDE");
    s.data = QStringLiteral("B.DT_EM");
    s.razao = QStringLiteral("R.RAZAO_SOCIAL");
    s.crs = QStringLiteral("A.CRS");
    s.codprod = QStringLiteral("A.CODPROD");
    s.codigo = QStringLiteral("P.CODIGO");
    s.produto = QStringLiteral("P.NOME_PRODUTO");
    s.pncliente = QStringLiteral("P1.PN_CLIENTE");
    s.eqp = QStringLiteral("PS.EQP");
    s.nomeEqp = QStringLiteral("PS1.NOME_EQP");
    s.nfe = QStringLiteral("A.NR_NFE");
    s.dtNfe = QStringLiteral("A.DT_NFE");
    s.ccsp = QStringLiteral("A.CCSP");
    s.nomeCcsp = QStringLiteral("K.NOME_CCSP");
    s.setor = QStringLiteral("P.cSetor");
    s.nomeSetor = QStringLiteral("S.NOME_SETOR");
    s.sitItem = QStringLiteral("A.SIT_ITEM");
    s.sps = statusDoItem ? QStringLiteral("A.SPS") : QStringLiteral("B1.SPS");
    s.status = QStringLiteral("Z.STATUS");
    // the names of a party, product, cost account and sector: lookups by the item's own key (a
    // position's status is no such key: an order may hold two positions)
    const auto menor = [](const char* coluna, const char* tabela, const char* chave) {
        // The four arguments are put in together, and the last one is itself "%1", so the result
        // still has one open place for the key. For CODIGO it gives "(SELECT MIN(N.CODIGO) FROM
        // sis_produto AS N WHERE N.CODPROD=%1)". MIN keeps the subquery to a single value when a
        // key has several rows, and gives NULL when it has none.
        return QStringLiteral("(SELECT MIN(N.%1) FROM %2 AS N WHERE N.%3=%4)")
            .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(chave), QStringLiteral("%1"));
    };
    // UF is the only entry not made by `menor`, since the state lies several tables away: party to
    // postal code, to district, to city, to state. Those are inner joins, so a break anywhere in
    // the chain yields NULL.
    s.porChave = {
        {QStringLiteral("RAZAO_SOCIAL"), menor("RAZAO_SOCIAL", "sis_rs_cliente", "cRS")},
        {QStringLiteral("UF"),
         QStringLiteral("(SELECT MIN(UE.UF) FROM sis_rs_cliente AS R JOIN ZTR_CEP AS UC ON UC.IDcep=R.IDcep"
                        " JOIN ZTR_BAIRRO AS UB ON UB.cBAIRRO=UC.cBAIRRO JOIN ZTR_CIDADE AS UM ON UM.cMun=UB.cMun"
                        " JOIN ZTR_UF AS UE ON UE.cUF=UM.cUF WHERE R.cRS=%1)")},
        {QStringLiteral("CODIGO"), menor("CODIGO", "sis_produto", "CODPROD")},
        {QStringLiteral("NOME_PRODUTO"), menor("NOME_PRODUTO", "sis_produto", "CODPROD")},
        {QStringLiteral("PN_CLIENTE"), menor("PN_CLIENTE", "sis_produto_pncliente", "CODPROD")},
        {QStringLiteral("NOME_CCSP"), menor("NOME_CCSP", "OSZTR_CONTA", "cCSP")},
        {QStringLiteral("NOME_SETOR"), menor("NOME_SETOR", "sis_rs_empresa_diretoria_depto_setor", "cSetor")}};
    if (statusDoItem) s.porChave.emplace(QStringLiteral("STATUS"), menor("STATUS", "ZTR_STATUS", "SPS"));
    return s;
}

// The cells every detailed pending list fills alike from its row: the order, product, party,
// serials, entry invoice, sector, days pending and item situation, the entry date, the purchase
// order and the status text. The cells a list reads otherwise it writes itself.
void celulasComuns(const Linha& l, QStringList& c, const Valor& hoje)
{
    // The row must have at least 31 cells, since index 30 is written here. Index 0 is already
    // taken by the running number. Indexes 12, 16, 19, 20, 22, 27 and 28 are left to the lists
    // that fill them, while 23, 29 and 43 are written by none of the detailed lists and stay
    // empty. The statement must select each field read here, under the name in NOMES.
    const Valor emissao = l.v(DT_EM), tipo = l.v(IDtRS);
    c[1] = l.t(NR_OS);
    c[2] = l.t(CODIGO);
    c[3] = l.t(NOME_PRODUTO);
    c[4] = l.t(PN_CLIENTE);
    c[5] = tipoParte(tipo);
    c[6] = nomeParte(l);
    c[7] = l.t(CCSP);
    c[8] = l.t(SERIE_PECA);
    c[9] = l.t(CTRL_INTERNO);
    c[10] = l.t(SERIAL_CLIENTE);
    c[11] = l.t(RMR);
    c[13] = NOVE_DIGITOS(l.v(NR_NFE));
    c[14] = textoData(l.v(DT_NFE));
    c[15] = l.t(NOME_SETOR);
    // Counted up to the date the caller passed rather than the clock, so all rows of a load are
    // measured against the same day.
    c[17] = DIAS_ENTRE(emissao, hoje);
    c[18] = l.t(SIT_ITEM);
    c[21] = textoData(emissao);
    c[24] = l.t(DM);
    c[25] = l.t(OCC);
    c[26] = textoData(l.v(DT_VAL));
    c[30] = l.t(STATUS);
}

// The exit cells of the "AB" profile (31 to 42): the shipment protocol, the exit document, the
// exit control, the end date and its days, the return status and the seal. The two lists that
// fill them read the control's type and the return status from fields of their own.
void celulasSaida(const Linha& l, QStringList& c, Campo tipoControle, Campo situacaoRetorno)
{
    // Needs the 44-cell row, so it must not be called for profile "A", whose last index is 30. The
    // consultation passes IDtCTRLS and StDEV, the codes; the repair list passes TIPO_CTRLS and
    // STATUS_DEV, the texts. STATUS_DEV is selected by the repair statement alone, so the
    // consultation could not read it.
    const Valor fim = l.v(DT_FIN);
    c[31] = l.t(RMX);
    c[32] = l.t(NR_FISCAL);
    c[33] = NOVE_DIGITOS(l.v(NR_DF));
    c[34] = textoData(l.v(DT_DF));
    c[35] = l.t(tipoControle);
    c[36] = l.t(NR_CTRLS);
    c[37] = l.t(NR_ERM);
    c[38] = textoData(fim);
    // Measured from the order's entry to the end date, unlike cell 17, which runs from the entry
    // to the day of the search.
    c[39] = DIAS_ENTRE(l.v(DT_EM), fim);
    c[40] = l.t(situacaoRetorno);
    c[41] = l.t(VEM_IBM);
    c[42] = l.t(NR_LACRE);
}

// Runs G_SQL and writes one row of `colunas` cells per record, its fields read by position, keyed
// by its service order. Given `lote`, the rows are read as they arrive and handed to it batch by
// batch (none answered).
template <class Celulas>
std::vector<LinhaPendencia> linhas(int colunas, Celulas celulas, const LoteLinhas* lote = nullptr)
{
    // each row becomes its line as it comes: no recordset of the whole result is kept
    std::vector<LinhaPendencia> r;
    // Lives outside the callbacks, so the numbering starts at 1 and runs on across batches: if the
    // first batch ends at 500, the next one opens with 501.
    long long contador = 0;
    std::array<int, CAMPOS> p{};
    // Called with the statement's columns before the rows are read. The array is captured by
    // reference, so the row callback sees the positions filled in here.
    const auto posicoes = [&](const db::ColunasLidas& c) {
        // Looks up all the names, including those this statement does not select. That does no
        // harm as long as the list's cells never read such a field.
        for (int i = 0; i < CAMPOS; ++i) p[static_cast<size_t>(i)] = c.procurar(NOMES[i]);
    };
    const auto linha = [&](const db::LinhaLida& l) {
        // The row gets its full length at once, so cells can be written by index in any order and
        // those nobody writes remain empty.
        QStringList c(colunas);
        c[0] = QString::number(++contador);
        celulas(Linha{l, p}, c);
        return c;
    };
    // Two ways of delivering the same rows: with `lote` they leave in batches while the statement
    // is still being read, without it they are gathered and returned together.
    if (lote) {
        std::vector<plataforma::ui::LinhaGrade> chegadas;
        G_CONEXAO.lerAosPoucos(
            G_SQL, G_SQL_VALORES, posicoes, [&](const db::LinhaLida& l) { chegadas.emplace_back(linha(l)); },
            [&] {
                (*lote)(std::move(chegadas));
                // A vector that has been moved from is valid but its content is unspecified.
                // Clearing it makes sure the next batch starts empty and no row is handed over
                // twice.
                chegadas.clear();
            });
        // Empty on this path, since the rows have gone to `lote`. A caller must not take the empty
        // result to mean that nothing was found.
        return r;
    }
    G_CONEXAO.percorrer(G_SQL, G_SQL_VALORES, posicoes, [&](const db::LinhaLida& l) {
        // The first member, the row's key, stays empty here; the fiscal grid fills it with the
        // item's IDRNF. `linha` advances the counter, so it must be called exactly once per
        // record.
        r.push_back({{}, Linha{l, p}.t(NR_OS), linha(l)});
    });
    return r;
}

// The filter's conditions and the order of `lista` added to G_SQL, its values bound afresh.
void filtrarPendencia(ListaPendencia lista, const FiltroPendencia& f)
{
    // Values are matched to the question marks by position, so any left over from an earlier
    // statement would shift the new ones. The conditions come next and the order last, as SQL
    // requires. Callers end G_SQL inside a WHERE that already has one condition, ready to be
    // continued. A statement with a question mark of its own cannot use this function, because its
    // value would be cleared away.
    G_SQL_VALORES.clear();
    CONDICOES_PENDENCIA(lista, f);
    G_SQL += ORDEM_PENDENCIA(lista, f.ordem);
}

// The rows of G_SQL as a detailed pending list: 31 cells a row for the "A" profile, else 44, the
// cells every list fills alike and then those `celulas` writes.
template <class Celulas>
ResultadoLista listaDetalhada(const FiltroPendencia& f, const QDate& hoje, Celulas celulas, const LoteLinhas* lote)
{
    // Converted once here rather than for each row.
    const Valor hojeValor(hoje);
    ResultadoLista r;
    // Profile "A" has indexes 0 to 30, any other 0 to 43. A profile that is neither "A" nor "AB"
    // therefore gets the long row with its exit cells, 31 to 42, left empty.
    r.linhas = linhas(
        eh(f.perfil, "A") ? 31 : 44,
        [&](const Linha& l, QStringList& c) {
            // Runs before the list's own function, so a list that writes one of the common cells
            // again has the last word.
            celulasComuns(l, c, hojeValor);
            celulas(l, c);
        },
        lote);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The service consultation

ResultadoLista CARREGAR_GRIDPDCIA_SERVICO_1(const FiltroPendencia& f, const QDate& hoje, const LoteLinhas* lote)
{
    // With both forms ticked the detailed list is the one loaded; the summary is made only when it
    // is ticked alone. It uses the same conditions as the detailed list, so both cover the same
    // items, and `false` picks the position's status, the one the detailed statement reads as
    // well.
    if (f.sintetico && !f.analitico)
        return LISTA_SINTETICA(fonteItens(false), f.caixas, [&f] { CONDICOES_PENDENCIA(ListaPendencia::Consulta, f); });

    // One flag rules three places that must agree: the extra columns, the joins that supply them,
    // and the cells that read them. Reading the cells without the columns would be error 3265.
    const bool equipamento = eh(f.relatorio, "ROZOZUZ");
    // A named local, so that it lasts until the function returns and the rows have been read; an
    // unnamed temporary would end with this very statement.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // ITENS and each piece of the column list end in a comma, so the optional equipment columns
    // can be left out freely. "Z.STATUS" closes the list and takes no comma after it.
    G_SQL = QStringLiteral("select ") + QLatin1String(ITENS) +
            QStringLiteral(
                "B.DT_EM,B.SERIAL_CLIENTE,BR.VEM_IBM,BR.NR_LACRE,P.CODIGO,P.NOME_PRODUTO,P.cSetor,"
                "P1.PN_CLIENTE,S.NOME_SETOR,R.RAZAO_SOCIAL,R.IDcRS,R.NOME_FILIAL,K.NOME_CCSP,"
                "M.NR_OCC,M.OCC,M.DT_VAL,B1.SPS AS SSERV ,B1.SIT_OS,B1.StDEV,B1.S_PROD,"
                "B4.NR_CTRLS,B5.IDtCTRLS,B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,"
                "F2.RMX,F3.NR_DF,F3.DT_EM AS DT_DF,F1.NR_FISCAL AS PRNFE,");
    // These columns have no source until the matching joins are added after the main ones; the two
    // conditions have to change together.
    if (equipamento) G_SQL += QStringLiteral("PS.EQP,PS.CLPROD,PS1.NOME_EQP,PS2.CLASSE_PRODUTO,");
    G_SQL += QStringLiteral(
        "Z.STATUS  from fiscal_lfrelretorno AS A"
        " LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN FIN_OCC AS M ON M.NR_OCC=A.NR_OCC"
        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
        // the control's kind by its key however few kinds there are: through a join buffer the
        // rows would go through a temporary table to be sorted
        " LEFT JOIN derec_ctrls_idtipo AS B6 FORCE INDEX (PRIMARY) ON B6.IDtCTRLS=B5.IDtCTRLS"
        " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
        " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR");
    if (equipamento)
        G_SQL += QStringLiteral(
            " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
            " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
            " LEFT JOIN sis_produto_servico_eqp_classeprod AS PS2 ON PS2.CLPROD=PS.CLPROD");
    // Joined last, after B1, whose SPS it refers to. The text in cell 30 thus belongs to the
    // position's status code in cell 16. An order with two positions gives two rows here.
    G_SQL += QStringLiteral(" LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=B1.SPS WHERE A.SIT_REG ='E'");
    filtrarPendencia(ListaPendencia::Consulta, f);

    // Worked out once, outside the row function. That function captures locals by reference, which
    // holds because listaDetalhada runs it to the end before returning.
    const bool ab = eh(f.perfil, "AB");
    return listaDetalhada(f, hoje, [&](const Linha& l, QStringList& c) {
        c[12] = l.t(PRNFE);
        c[16] = l.t(SSERV);
        // For the other reports cells 19 and 20 stay empty, as their statement does not select
        // these fields.
        if (equipamento) {
            c[19] = l.t(NOME_EQP);
            c[20] = l.t(CLASSE_PRODUTO);
        }
        c[22] = l.t(SIT_OS);
        if (ab) celulasSaida(l, c, IDtCTRLS, StDEV);
    }, lote);
}

// ---------------------------------------------------------------------------------------------
// The repair pendency

long long GRAVAR_RELATORIO_PDCIASERVICO(const FiltroPendencia& f, const QString& computador)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Covers both the delete and the insert and is committed only after the two have run, so a
    // computer's old rows and its new ones change places as one step.
    db::UnidadeTrabalho unidade;
    // Rows are kept per computer, so a search replaces only those of its own machine. Without the
    // delete, a second search would add its rows to those of the first.
    G_SQL = QStringLiteral("DELETE FROM relatorio_pdciaservico WHERE COMPUTADOR = ?");
    G_CONEXAO.executar(G_SQL, {computador});
    // Columns and selected expressions pair up by position, 37 of each, so an addition must go to
    // the same place in both. SPS takes the item's status and SSERV the position's. QTDE is stored
    // as 1 whatever the item's quantity, so a stored row counts as one in the summary. 'E' is
    // written as SIT_REG because the detailed reading asks for it, and DATE drops the time of day.
    G_SQL = QStringLiteral(
        "INSERT INTO relatorio_pdciaservico (IDpRnf, RMR, ITEM, SUBITEM, RAZAO_SOCIAL, NOME_PRODUTO, PN_CLIENTE, "
        "CODIGO, NR_OS, IDtRS, IDcRS, CRS, CMZ, QTDE, NOME_SETOR, StDEV, NR_NFE, DT_NFE, vNFE, CFOP, CCSP, CODPROD, "
        "CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, NR_OCC, SPS, SSERV, NR_FISCAL, DT_EM, SIT_REG, IDRNF, "
        "SERIAL_CLIENTE, SIT_OS, NOME_FILIAL, COMPUTADOR) "
        // the item's own code and customer part number, as received (the product's are not read)
        "select A.IDpRNF, A.RMR, A.ITEM, A.SUBITEM, R.RAZAO_SOCIAL, P.NOME_PRODUTO, A.PN_CLIENTE, A.CODIGO, A.NR_OS, "
        "A.IDtRS, R.IDcRS, A.CRS, A.CMZ, 1, S.NOME_SETOR, B1.StDEV, A.NR_NFE, DATE(A.DT_NFE), A.vNFE, A.CFOP, A.CCSP, "
        "A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.DM, A.SIT_ITEM, A.NR_OCC, A.SPS, B1.SPS, A.NR_FISCAL, "
        "DATE(B2.DT_EM), 'E', A.IDRNF, B2.SERIAL_CLIENTE, B1.SIT_OS, R.NOME_FILIAL, ?"
        " from fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN os AS B2 ON B2.NR_OS=A.NR_OS"
        " WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    // The computer goes in before the conditions add their values, because its question mark
    // stands in the select list, ahead of the WHERE. This is why filtrarPendencia, which clears
    // the values first, is not used here.
    G_SQL_VALORES.push_back(computador);
    CONDICOES_PENDENCIA(ListaPendencia::Reparo, f);
    // A fixed order for storing; the one chosen in the filter is applied when the rows are read
    // back.
    G_SQL += QStringLiteral(" Order by A.NR_OS");
    const long long escritas = G_CONEXAO.executar(G_SQL, G_SQL_VALORES);
    unidade.commit();
    // The count answered by the insert, not by the delete.
    return escritas;
}

// Shows what GRAVAR_RELATORIO_PDCIASERVICO last stored for the same computer. The filter's
// conditions are not applied again: only its form, groups, profile and order count here. After a
// change of condition the rows must be stored again before this is called.
ResultadoLista LER_RELATORIO_PDCIASERVICO(const FiltroPendencia& f, const QString& computador, const QDate& hoje,
                                          const LoteLinhas* lote)
{
    if (f.sintetico && !f.analitico) {
        FonteSintetica s;
        // Most names come from the stored row itself. The product is still joined because the
        // sector's code is not among the stored columns, and the status text is found through
        // SSERV, the position's status as it was when stored.
        s.origem = QStringLiteral(
            " from relatorio_pdciaservico AS A LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.CRS"
            " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
            " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
            " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
            " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
            " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SSERV");
        s.chaveItem = QStringLiteral("A.IDRNF");
        s.quantidade = QStringLiteral("A.QTDE");
        s.data = QStringLiteral("A.DT_EM");
        s.razao = QStringLiteral("A.RAZAO_SOCIAL");
        s.crs = QStringLiteral("A.CRS");
        s.codprod = QStringLiteral("A.CODPROD");
        s.codigo = QStringLiteral("A.CODIGO");
        s.produto = QStringLiteral("A.NOME_PRODUTO");
        s.pncliente = QStringLiteral("A.PN_CLIENTE");
        s.eqp = QStringLiteral("PS.EQP");
        s.nomeEqp = QStringLiteral("PS1.NOME_EQP");
        s.nfe = QStringLiteral("A.NR_NFE");
        s.dtNfe = QStringLiteral("A.DT_NFE");
        s.ccsp = QStringLiteral("A.CCSP");
        s.nomeCcsp = QStringLiteral("K.NOME_CCSP");
        s.setor = QStringLiteral("P.cSetor");
        s.nomeSetor = QStringLiteral("A.NOME_SETOR");
        s.sitItem = QStringLiteral("A.SIT_ITEM");
        s.sps = QStringLiteral("A.SSERV");
        s.status = QStringLiteral("Z.STATUS");
        // Only the computer is added, since the stored rows were filtered when they were written.
        // Without this condition the rows of other machines would be summed in.
        return LISTA_SINTETICA(s, f.caixas, [&computador] {
            G_SQL += QStringLiteral(" AND A.COMPUTADOR = ?");
            G_SQL_VALORES.push_back(computador);
        });
    }

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Item, party and product data are as they were when stored, but the restriction, purchase
    // order, exit control, exit document and status text are joined at the time of reading. A list
    // read again later can therefore show newer exit data for the same stored items.
    G_SQL = QStringLiteral(
        "select A.RAZAO_SOCIAL,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.NR_OS,A.IDtRS,A.CRS,A.CMZ,"
        "A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,A.SERIAL_CLIENTE,"
        "A.DM,A.SIT_ITEM,A.NR_OCC,A.SPS,A.NR_FISCAL,A.NOME_PRODUTO,A.PN_CLIENTE,"
        "A.SSERV ,A.SIT_OS,A.StDEV,A.IDcRS,A.CODIGO,A.DT_EM,A.NOME_SETOR,A.NOME_FILIAL,"
        "AR1.STATUS_DEV,AR2.PN_DIVERGE,AR2.RSTR,AR3.NOME_RSTR,AR4.VEM_IBM,AR4.NR_LACRE,K.NOME_CCSP,"
        "M.NR_OCC,M.OCC,M.DT_VAL,B4.NR_CTRLS,B5.IDtCTRLS,B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,"
        "F2.RMX,F3.NR_DF,F3.DT_EM AS DT_DF,F1.NR_FISCAL AS PRNFE,PS.EQP,PS.CLPROD,PS1.NOME_EQP,"
        "PS2.CLASSE_PRODUTO,Z.STATUS "
        " from relatorio_pdciaservico AS A"
        " LEFT JOIN osztr_stdev AS AR1 ON AR1.StDev=A.StDev"
        " LEFT JOIN os_arquivo_restricao AS AR2 ON AR2.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_restricao_rstr AS AR3 ON AR3.RSTR=AR2.RSTR"
        " LEFT JOIN os_arquivo_restricao_posicao AS AR4 ON AR4.NR_OS=A.NR_OS"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN FIN_OCC AS M ON M.NR_OCC=A.NR_OCC"
        " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
        " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS"
        " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
        " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR"
        " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
        " LEFT JOIN sis_produto_servico_eqp_classeprod AS PS2 ON PS2.CLPROD=PS.CLPROD"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SSERV"
        " WHERE A.SIT_REG ='E' AND A.COMPUTADOR = ?");
    // Assigned rather than appended, which drops whatever the storing statement left bound. The
    // statement has this single question mark.
    G_SQL_VALORES = {computador};
    // No conditions are added here, only the order chosen in the filter.
    G_SQL += ORDEM_PENDENCIA(ListaPendencia::Reparo, f.ordem);

    const bool ab = eh(f.perfil, "AB");
    return listaDetalhada(f, hoje, [&](const Linha& l, QStringList& c) {
        c[12] = l.t(PRNFE);
        c[16] = l.t(SSERV);
        // Filled for every report, unlike in the consultation, because this statement always joins
        // the equipment tables.
        c[19] = l.t(NOME_EQP);
        c[20] = l.t(CLASSE_PRODUTO);
        c[22] = l.t(SIT_OS);
        // Cells 27 and 28 are filled by this list alone; the other detailed lists leave them
        // empty.
        c[27] = l.t(NOME_RSTR);
        c[28] = l.t(PN_DIVERGE);
        if (ab) celulasSaida(l, c, TIPO_CTRLS, STATUS_DEV);
    }, lote);
}

// ---------------------------------------------------------------------------------------------
// The earlier service pendency grid

ResultadoLista CARREGAR_GRID_PDCIA_SERVICO(const FiltroPendencia& f, const QDate& hoje, const LoteLinhas* lote)
{
    // `true` takes the status from the item itself, in line with the ZTR_STATUS join that ends the
    // detailed statement below.
    if (f.sintetico && !f.analitico)
        return LISTA_SINTETICA(fonteItens(true), f.caixas, [&f] { CONDICOES_PENDENCIA(ListaPendencia::Anterior, f); });

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Two column lists for one row function: both must select each field read by the common cells
    // and by the function at the end. Both stop before the ZTR_STATUS join, which is added once
    // for the two.
    if (eh(f.cREL, "46")) {
        // the restriction, transfer and receipt-document list, with the columns its rows read
        G_SQL = QStringLiteral("select ") + QLatin1String(ITENS) +
                QStringLiteral(
                    "A.SERIAL_CLIENTE,B.DT_EM,BR.VEM_IBM,BR.NR_LACRE,P.CODIGO,P.NOME_PRODUTO,P.cSetor,P1.PN_CLIENTE,"
                    "S.NOME_SETOR,R.RAZAO_SOCIAL,R.IDcRS,R.NOME_FILIAL,K.NOME_CCSP,M.OCC,M.DT_VAL,"
                    "B1.SPS AS SSERV ,B1.SIT_OS,B1.StDEV,B1.S_PROD,B2.RMX,B3.RME,B4.NR_CTRLS,B5.IDtCTRLS,"
                    "B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,F1.NR_FISCAL AS PRNFE,F3.NR_DF,F3.DT_EM AS DT_DF,"
                    "PS1.NOME_EQP,PS2.CLASSE_PRODUTO,Z.STATUS "
                    " from fiscal_lfrelretorno AS A"
                    " LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
                    " LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS=A.NR_OS"
                    " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
                    " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
                    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
                    " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
                    " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
                    " LEFT JOIN FIN_OCC AS M ON M.NR_OCC=A.NR_OCC"
                    " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
                    " LEFT JOIN derec_rmx_reldados AS B2 ON B2.OS_UTIL=A.NR_OS"
                    // the transfer's order by the number kept beside its text
                    " LEFT JOIN derec_rme_reldados AS B3 ON B3.OS_UTIL_NR=A.NR_OS"
                    " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
                    " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
                    " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS"
                    " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
                    " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR"
                    " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL"
                    " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
                    " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
                    " LEFT JOIN sis_produto_servico_eqp_classeprod AS PS2 ON PS2.CLPROD=PS.CLPROD");
    } else {
        // The shipment protocol is reached here through the item's fiscal number, whereas the
        // other branch finds it through the service order. VEM_IBM, NR_LACRE and PRNFE are not
        // selected in this branch, so no shared cell may read them.
        G_SQL = QStringLiteral(
            "select A.NR_OS,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,A.SERIAL_CLIENTE,A.DM,A.SIT_ITEM,"
            "A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.IDtRS,A.CRS,A.CMZ,"
            "A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.NR_OCC,A.SPS,A.NR_FISCAL,"
            "B.DT_EM,B1.SPS ,B1.SIT_OS,B1.StDEV,B1.S_PROD,P.CODIGO,P.NOME_PRODUTO,P.cSetor,P1.PN_CLIENTE,"
            "PS.EQP,PS.CLPROD,PS1.NOME_EQP,PS2.CLASSE_PRODUTO,S.NOME_SETOR,R.RAZAO_SOCIAL,R.IDcRS,R.NOME_FILIAL,"
            "K.NOME_CCSP,K.CS,OC.NR_OCC,OC.OCC,OC.DT_VAL,B4.NR_CTRLS,B5.IDtCTRLS,B6.TIPO_CTRLS,"
            "B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,F2.RMX,F3.NR_DF,F3.DT_EM AS DT_DF,Z.STATUS "
            " from fiscal_lfrelretorno AS A"
            " LEFT JOIN os AS B ON B.NR_OS=A.NR_OS"
            " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
            " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
            " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=P.CODPROD"
            " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=P.CODPROD"
            " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
            " LEFT JOIN sis_produto_servico_eqp_classeprod AS PS2 ON PS2.CLPROD=PS.CLPROD"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
            " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
            " LEFT JOIN osztr_conta AS K ON K.cCSP=A.cCSP"
            " LEFT JOIN fin_occ AS OC ON OC.NR_OCC=A.NR_OCC"
            " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
            " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
            " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS"
            " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
            " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL");
    }
    // the status text of the item's own status
    G_SQL += QStringLiteral(" LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SPS WHERE A.SIT_REG ='E'");
    // Must follow the WHERE added just above, as the conditions continue it. Both column lists use
    // the same conditions and order.
    filtrarPendencia(ListaPendencia::Anterior, f);

    const bool ab = eh(f.perfil, "AB");
    return listaDetalhada(f, hoje, [&](const Linha& l, QStringList& c) {
        c[16] = l.t(SPS);
        c[19] = l.t(NOME_EQP);
        c[20] = l.t(CLASSE_PRODUTO);
        // celulasSaida cannot be used in this list: it reads VEM_IBM and NR_LACRE, which one of
        // the two statements does not select. Only the four exit cells below are written, and the
        // rest of 31 to 42 stays empty.
        if (!ab) return;
        c[31] = l.t(RMX);
        c[33] = NOVE_DIGITOS(l.v(NR_DF));
        c[34] = textoData(l.v(DT_DF));
        c[40] = l.t(StDEV);
    }, lote);
}

// ---------------------------------------------------------------------------------------------
// The fiscal pendency grid

std::vector<LinhaPendencia> CARREGAR_GRIDPDCIA_FISCAL(const FiltroPendencia& f, const QDate& hoje)
{
    // the columns its rows read: the item's own, the exit controls' and the restriction handling's
    G_SQL = QStringLiteral(
        "select A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.IDtRS,A.CRS,A.CMZ,"
        "A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.NR_OCC,A.SPS,A.NR_FISCAL,"
        "A.NR_OS,A.CCSP,A.CTRL_INTERNO,A.SERIE_PECA,A.DM,A.SIT_ITEM,"
        "B.DT_EM,B.SERIAL_CLIENTE,B1.SPS AS SSERV,P.CODIGO,P.NOME_PRODUTO,P.cSetor,P1.PN_CLIENTE,S.NOME_SETOR,"
        " R.RAZAO_SOCIAL,K.NOME_CCSP,M.OCC,F1.NR_FISCAL AS PRNFE,F2.RMX,F3.NR_DF,F3.DT_EM AS DT_DF,"
        "B4.NR_CTRLS,B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,BR.VEM_IBM,BR.NR_LACRE,Z.STATUS "
        " from fiscal_lfrelretorno AS A"
        " LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=B.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=B.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN FIN_OCC AS M ON M.NR_OCC=A.NR_OCC"
        " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR"
        " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
        " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS"
        " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
        " LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS=A.NR_OS"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SPS"
        " WHERE A.SIT_REG ='E'");
    // Product, part number and sector are joined here through the order's product, not the item's,
    // so an item without an order comes with these empty.
    filtrarPendencia(ListaPendencia::Fiscal, f);

    const bool detalhada = eh(f.grid, "DETALHADA");
    const Valor hojeValor(hoje);
    std::vector<LinhaPendencia> r;
    // Starts as a default object and gets its real positions once the statement's columns are
    // known. It has to outlive both callbacks, as the first sets it and the second uses it.
    CamposItemFiscal item;
    // Starts as zeros, and only the five fields looked up below receive a position. Reading
    // another field through Linha would quietly return column 0, the IDRNF, so a new field must be
    // added to that list first.
    std::array<int, CAMPOS> p{};
    int idrnf = 0;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES,
        [&](const db::ColunasLidas& c) {
            // Positions are settled once per statement, before the first row, so that the row
            // callback does no searching by name.
            item = CamposItemFiscal(c);
            for (const Campo k : {NR_OS, STATUS, SERIAL_CLIENTE, VEM_IBM, NR_LACRE}) p[k] = c[NOMES[k]];
            idrnf = c["IDRNF"];
        },
        [&](const db::LinhaLida& linha) {
            const Linha l{linha, p};
            // The item's own cells come first and those below are appended to them, so the column
            // index of STATUS depends on how many cells this call returns.
            QStringList c = item.celulas(linha, hojeValor, VaziosItemFiscal::Vazios);
            c << l.t(STATUS) << l.t(SERIAL_CLIENTE);
            // The detailed grid has two more columns than the plain one, so row length follows the
            // form chosen in the filter.
            if (detalhada) c << l.t(VEM_IBM) << l.t(NR_LACRE);
            // The item's IDRNF is the row's key here, beside its service order. The cells are
            // moved in last, as nothing reads them afterwards.
            r.push_back({linha.texto(idrnf), l.t(NR_OS), std::move(c)});
        });
    return r;
}

}  // namespace reports
