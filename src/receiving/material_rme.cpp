/*
 * Finds the goods a department may put on an internal transfer and turns the chosen rows into the
 * transfer's items. Mode, process and transfer type are first resolved to position statuses; the
 * queries, the origin that guards a send and the status answered for a reversal draw on the same
 * mappings, so a change to one reaches them together. Two queries, one for service-order units and
 * one for quality control's stock, fill the same row type, whose member table fixes the column
 * order. The copy step then numbers the rows and totals what the header counts. Nothing here
 * writes to the database.
 */
#include "material_rme.h"

#include "codigos.h"
#include "comum.h"
#include "listas_rme.h"

#include "services/grades.h"
#include "services/grades_itens.h"
#include "services/interno.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/grade.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <map>

namespace receiving {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::inteiro;
using plataforma::texto::umDe;

namespace {

// The party of column 16: a branch's own name, else the legal name; nothing without a class.
QString razaoSocial(const Recordset& rs)
{
    // The class comes from the joined party table, so it is null when the join found no party, and
    // such an item gets an empty name.
    const Valor& classe = rs["IDcRS"];
    if (classe.ehNulo()) return {};
    return classe.texto() == QLatin1String("4") ? rs["NOME_FILIAL"].texto() : rs["RAZAO_SOCIAL"].texto();
}

// Looks the type up in the caller's own captions. A type that is not a whole number becomes -1,
// which neither caller's table holds, so it ends as an empty text just as an unlisted code does.
QString tipoRazao(const Valor& tipo, const std::map<long long, const char*>& textos)
{
    if (tipo.ehNulo()) return {};
    const auto t = textos.find(plataforma::regras::inteiro(tipo.texto()).value_or(-1));
    return t == textos.end() ? QString() : QString::fromLatin1(t->second);
}

}  // namespace

// Three modes are known; an unknown mode gives nothing, which STATUSES_MATERIAL_RME turns into an
// empty list and LISTAR_MATERIAL_RME into no status condition. Leaving a process out here
// therefore widens its list instead of emptying it.
std::optional<long long> STATUS_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    if (PRC == QLatin1String("97601")) {
        static const std::map<QString, long long> POR_PROCESSO{{"207", 360}, {"208", 361}, {"210", 368}, {"211", 301}};
        // In this mode the transfer type matters to process 209 alone: type 5 waits at 330 and
        // type 8 at 301, the status process 211 has for whatever type.
        if (PSE == QLatin1String("209")) {
            if (IDtRME == QLatin1String("5")) return 330;
            if (IDtRME == QLatin1String("8")) return 301;
            return std::nullopt;
        }
        const auto s = POR_PROCESSO.find(PSE);
        return s == POR_PROCESSO.end() ? std::nullopt : std::optional<long long>(s->second);
    }
    // One status for whatever process and type are passed, unknown ones included.
    if (PRC == QLatin1String("97605")) return 431;
    if (PRC == QLatin1String("97606")) {
        static const std::map<QString, long long> POR_TIPO{{"9", 258}, {"10", 257}, {"25", 256}, {"26", 259}};
        static const std::map<QString, long long> POR_PROCESSO{{"227", 285}, {"228", 283}, {"229", 284}};
        // Process 226 picks by type, so type 25 gives 256 and a type outside the four gives
        // nothing; for 227 to 229 the type is ignored.
        if (PSE == QLatin1String("226")) {
            const auto s = POR_TIPO.find(IDtRME);
            return s == POR_TIPO.end() ? std::nullopt : std::optional<long long>(s->second);
        }
        const auto s = POR_PROCESSO.find(PSE);
        return s == POR_PROCESSO.end() ? std::nullopt : std::optional<long long>(s->second);
    }
    return std::nullopt;
}

// The status STATUS_MATERIAL_RME gives must stay in first place; a second one, where there is one,
// is only another road into the same list.
std::vector<long long> STATUSES_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    std::vector<long long> statuses;
    const auto sps = STATUS_MATERIAL_RME(PRC, PSE, IDtRME);
    if (!sps) return statuses;
    statuses.push_back(*sps);
    // production control sends on what reaches it by other roads too: the bench's internal
    // production orders handed to it (910 divergent, sent to the laboratory for repair with the
    // divergent products; 911 to return, sent to be billed with the non-conforming ones) and the
    // units of a type-17 transfer it received (339), with those it received at 301
    if (PRC == PRC_RME_CTRLP.texto()) {
        // Keyed by the first status: 330 yields 330 and 910, while 368 has no entry and stays
        // alone.
        static const std::map<long long, long long> TAMBEM{{330, 910}, {360, 911}, {301, 339}};
        if (const auto t = TAMBEM.find(*sps); t != TAMBEM.end()) statuses.push_back(t->second);
    }
    return statuses;
}

// Mode and process are compared here as parsed codes, not as texts, and a mode outside the three
// departments reaches the last line and copies material. LISTA_DO_ENVIO_RME answers none for such
// a mode, so neither function can stand in for the other.
ListaMaterial COPIA_DOS_ITENS_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    const auto prc = plataforma::Procedimento::lido(PRC);
    const auto pse = plataforma::Processo::lido(PSE);
    if (prc == PRC_RME_CTRLP) return ListaMaterial::UNIDADES;
    if (prc == PRC_RME_CTRLQ) {
        if (pse != PSE_CTRLQ_ENVIAR_LABORATORIO) return ListaMaterial::CTRLQ;
        // the search of that send lists the stock material for type 2, the units otherwise
        return plataforma::Codigo::lido(IDtRME) == IDtRME_MATERIAL_ESTOQUE ? ListaMaterial::CTRLQ
                                                                          : ListaMaterial::UNIDADES;
    }
    // The sends are named one by one, so a new laboratory process copies nothing until it is added
    // here.
    if (prc == PRC_RME_LABORATORIO)
        return plataforma::umDe(pse, {PSE_LABORATORIO_ENVIAR_CTRLP, PSE_LABORATORIO_ENVIAR_CTRLQ,
                                      PSE_LABORATORIO_ENVIAR_ESTOQUE, PSE_LABORATORIO_ENVIAR_FERRAMENTARIA})
                   ? ListaMaterial::UNIDADES
                   : ListaMaterial::NENHUMA;
    return ListaMaterial::CTRLQ;
}

// Receipts are ruled out before the mode is looked at, because the laboratory's branch answers
// units for whatever process is left.
ListaMaterial LISTA_DO_ENVIO_RME(const QString& PRC, const QString& PSE)
{
    // the receipts list transfers
    if (LISTA_DE_TRANSFERENCIAS_RME(PSE)) return ListaMaterial::NENHUMA;
    // production control's sends list the units of their type
    if (PRC == PRC_RME_CTRLP.texto())
        return TIPO_DA_LISTA_RME(PRC, PSE) ? ListaMaterial::UNIDADES : ListaMaterial::NENHUMA;
    // quality control sends what it inspected, the units to the laboratory (5956); its stock
    // update (5953) lists nothing
    if (PRC == PRC_RME_CTRLQ.texto()) {
        if (PSE == PSE_CTRLQ_ENVIAR_LABORATORIO.texto()) return ListaMaterial::UNIDADES;
        if (PSE == PSE_CTRLQ_ATUALIZAR_ESTOQUE.texto()) return ListaMaterial::NENHUMA;
        // A process outside this set lists nothing. One added here also needs an entry in
        // FONTES_CTRLQ, or LISTAR_MATERIAL_CTRLQ_RME returns no rows for it.
        return plataforma::umDe(plataforma::Processo::lido(PSE),
                                {PSE_CTRLQ_ENVIAR_CTRLP, PSE_CTRLQ_ENVIAR_ESTOQUE, PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE,
                                 PSE_CTRLQ_ENVIAR_EXPEDICAO, PSE_CTRLQ_ENVIAR_FERRAMENTARIA})
                   ? ListaMaterial::CTRLQ
                   : ListaMaterial::NENHUMA;
    }
    // the laboratory's sends list the units at the statuses of their process
    if (PRC == PRC_RME_LABORATORIO.texto()) return ListaMaterial::UNIDADES;
    return ListaMaterial::NENHUMA;
}

// Starts from the list the process fills, so a control kind that list does not offer gets no
// status. One status is answered even where the list takes two: a unit found at 910 beside 330 is
// answered with 330.
std::optional<long long> STATUS_DA_LISTA_RME(const QString& PRC, const QString& PSE, const QString& IDtRME,
                                             const QString& CTRL)
{
    const ListaMaterial lista = LISTA_DO_ENVIO_RME(PRC, PSE);
    if (CTRL == QLatin1String("OS"))
        return lista == ListaMaterial::UNIDADES ? STATUS_MATERIAL_RME(PRC, PSE, IDtRME) : std::nullopt;
    if (CTRL == QLatin1String("IDPROD") && lista == ListaMaterial::CTRLQ) {
        const OrigemMaterialRme origem = ORIGEM_MATERIAL_CTRLQ_RME(PSE);
        // A source that waits at no status, as for process 5950, has an empty list, on which
        // front() would be undefined; it falls through to nothing.
        if (!origem.SPS.empty()) return origem.SPS.front();
    }
    return std::nullopt;
}

// The position in this array is the grid column: ITEM is 0, CTRL 6, RAZAO_SOCIAL 16 and STATUS 36.
// Moving an entry moves its cell in the rows celulas() builds, and a missing one would leave a
// null member pointer at the end for celulas() to dereference.
const std::array<QString LinhaMaterialRme::*, LinhaMaterialRme::COLUNAS> LinhaMaterialRme::MEMBROS{
    &LinhaMaterialRme::ITEM,
    &LinhaMaterialRme::NFE,
    &LinhaMaterialRme::CODIGO,
    &LinhaMaterialRme::NOME_PRODUTO,
    &LinhaMaterialRme::PN_CLIENTE,
    &LinhaMaterialRme::QTDE,
    &LinhaMaterialRme::CTRL,
    &LinhaMaterialRme::NR_CTRL,
    &LinhaMaterialRme::SERIE,
    &LinhaMaterialRme::CTRLI,
    &LinhaMaterialRme::SERIAL_CLIENTE,
    &LinhaMaterialRme::QTD_VOL,
    &LinhaMaterialRme::SETOR,
    &LinhaMaterialRme::SIT_ITEM,
    &LinhaMaterialRme::CODPROD,
    &LinhaMaterialRme::TIPO_RAZAO,
    &LinhaMaterialRme::RAZAO_SOCIAL,
    &LinhaMaterialRme::CCSP,
    &LinhaMaterialRme::SPS,
    &LinhaMaterialRme::NCM,
    &LinhaMaterialRme::ORIG,
    &LinhaMaterialRme::IDPRNF,
    &LinhaMaterialRme::ETIQUETA,
    &LinhaMaterialRme::DT_NFE,
    &LinhaMaterialRme::VALOR_NFE,
    &LinhaMaterialRme::OCC,
    &LinhaMaterialRme::NR_OCC,
    &LinhaMaterialRme::LSTR,
    &LinhaMaterialRme::ST_DEV,
    &LinhaMaterialRme::STDEV,
    &LinhaMaterialRme::RSTR,
    &LinhaMaterialRme::PN_DIVERGE,
    &LinhaMaterialRme::VEM_IBM,
    &LinhaMaterialRme::NR_LACRE,
    &LinhaMaterialRme::IBM_52S,
    &LinhaMaterialRme::ETQ_PROD,
    &LinhaMaterialRme::STATUS};

// Answers the first `colunas` cells in that order; a count above COLUNAS is cut to it, and zero or
// less gives an empty row.
QStringList LinhaMaterialRme::celulas(int colunas) const
{
    QStringList c;
    for (int i = 0; i < colunas && i < COLUNAS; ++i) c << this->*MEMBROS[static_cast<std::size_t>(i)];
    return c;
}

// Answers a field only if its column lies within the first `colunas`: STATUS, at 36, is empty for
// 36 columns and shown for 37. An empty result does not tell a hidden column from an empty cell.
QString LinhaMaterialRme::mostrado(QString LinhaMaterialRme::*membro, int colunas) const
{
    for (int i = 0; i < colunas && i < COLUNAS; ++i)
        if (MEMBROS[static_cast<std::size_t>(i)] == membro) return this->*membro;
    return {};
}

// Keeps the order of the rows, so the index of a cell row is also that of its source row.
std::vector<QStringList> celulasDasLinhas(const std::vector<LinhaMaterialRme>& linhas, int colunas)
{
    std::vector<QStringList> celulas;
    celulas.reserve(linhas.size());
    for (const LinhaMaterialRme& l : linhas) celulas.push_back(l.celulas(colunas));
    return celulas;
}

// Builds the statement in pieces with positional marks. A piece that adds a mark must push its
// value at the same point, or the later conditions would receive each other's values.
std::vector<LinhaMaterialRme> LISTAR_MATERIAL_RME(const FiltroMaterialRme& f)
{
    Parametros valores;
    QString sql = QStringLiteral(
        "SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.RMR, A.CCSP, A.SIT_ITEM, A.CODPROD, "
        "A.SIT_REG, A1.NRFE, A2.IBM_52S, R.IDcRS, R.RAZAO_SOCIAL, R.NOME_FILIAL, R.ETIQUETA, "
        "F.ITEM, F.SUBITEM, F.IDpRnf, F.NR_NFE, F.DT_NFE, F.vNFE, F.IDtRS, F.CRS, F.CCSP, F.PN_CLIENTE, "
        "B.SPS, B.StDEV, B1.ST_DEV, P.NOME_PRODUTO, P.CODIGO, P.TC, P.cSetor, P.NCM, P.Orig, P1.ETQ_PROD, "
        "S.NOME_SETOR, OCR.NR_OCC, OCR.LSTR, OCR.ITEM, OCR1.CP_IBM, OCR1.SPGIBM, OCR1A.PS_IBM, OCC.OCC, "
        "OC1.RSTR, OC1.PN_DIVERGE, OC2.VEM_IBM, OC2.NR_LACRE, Z.STATUS "
        "FROM OS AS A "
        "LEFT JOIN os_fichaentrada AS A1 ON A1.NR_OS = A.NR_OS "
        "LEFT JOIN os_fichaentrada_ibm AS A2 ON A2.NRFE = A1.NRFE "
        "LEFT JOIN fiscal_lfrelretorno AS F ON F.NR_OS = A.NR_OS ");
    // the party table of the party type chosen: the companies, else the customers
    sql += QStringLiteral("LEFT JOIN ") + comum::tabelaDaParte(f.IDtRS) + QStringLiteral(" AS R ON R.CRS = F.CRS ");
    // The left joins keep an order that lacks a related row, with nulls in those columns. A
    // condition added below on B, P or F drops such orders again, since null equals nothing in
    // SQL.
    sql += QStringLiteral(
        "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
        "LEFT JOIN osztr_stdev AS B1 ON B1.StDEV = B.StDEV "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_SERVICO AS P1 ON P1.CODPROD = P.CODPROD "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor "
        "LEFT JOIN fin_occ_arqpedido_detalhe AS OCR ON OCR.NR_OS = A.NR_OS "
        "LEFT JOIN derec_ibm_lstr AS OCR1 ON OCR1.LSTR = OCR.LSTR "
        "LEFT JOIN ibm_processos AS OCR1A ON OCR1A.CP_IBM = OCR1.CP_IBM "
        "LEFT JOIN fin_occ AS OCC ON OCC.NR_OCC = OCR.NR_OCC "
        "LEFT JOIN os_arquivo_restricao AS OC1 ON OC1.NR_OS = A.NR_OS "
        "LEFT JOIN os_arquivo_restricao_posicao AS OC2 ON OC2.NR_OS = A.NR_OS "
        "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = B.SPS "
        "WHERE A.SIT_REG = 'E'");
    // Appends the condition and its value together, which keeps marks and values in step.
    const auto condicao = [&](const char* texto, const Valor& valor) {
        sql += QLatin1String(texto);
        valores.push_back(valor);
    };
    // The marks follow the number of statuses: two give IN (?, ?). An empty list has to skip the
    // clause, as IN () is not standard SQL.
    if (const std::vector<long long> statuses = STATUSES_MATERIAL_RME(f.PRC, f.PSE, f.IDtRME); !statuses.empty()) {
        QStringList marcas;
        for (long long sps : statuses) {
            marcas << QStringLiteral("?");
            valores.push_back(sps);
        }
        sql += QStringLiteral(" AND B.SPS IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }

    // A text that is no number and a 0 both mean every sector.
    if (const auto setor = plataforma::regras::inteiro(f.cSetor_csta); setor && *setor != 0)
        condicao(" AND P.cSetor = ?", *setor);
    // Without a numeric party type, the party and headquarters codes are ignored. With one, the
    // type is a condition of its own, even where no code narrows it further.
    if (const auto tipo = plataforma::regras::inteiro(f.IDtRS)) {
        condicao(" AND F.IDtRS = ?", *tipo);
        const auto crs = plataforma::regras::inteiro(f.CRS);
        if (f.IDtRS == QLatin1String("1")) {
            const auto cmz = plataforma::regras::inteiro(f.CMZ);
            // Classes 1 to 3 match the party itself. Class 4, a branch, matches by headquarters
            // code, so the items of other parties with the same headquarters are listed too.
            if (umDe(f.IDcRS, {"1", "2", "3"}) && crs) condicao(" AND F.CRS = ?", *crs);
            else if (f.IDcRS == QLatin1String("4") && cmz && *cmz != 0) condicao(" AND F.CMZ = ?", *cmz);
        } else if (f.IDtRS == QLatin1String("10") && crs) {
            condicao(" AND F.CRS = ?", *crs);
        }
    }
    if (const auto produto = plataforma::regras::inteiro(f.CODPROD)) condicao(" AND A.CODPROD = ?", *produto);
    if (!f.NUMERO.isEmpty()) condicao(" AND A.CTRL_INTERNO = ?", f.NUMERO);
    // The search tests the order's own invoice number, while the column shown is taken from the
    // return-note item.
    if (!f.NR_NFE.isEmpty()) condicao(" AND A.NR_NFE = ?", plataforma::regras::chaveDeBusca(f.NR_NFE));

    // The text chosen only selects among fixed clauses and never enters the statement.
    if (f.ORDENAR == QLatin1String("CTRL INTERNO")) sql += QStringLiteral(" ORDER BY A.CTRL_INTERNO");
    else if (f.ORDENAR == QLatin1String("PARTNUMBER")) sql += QStringLiteral(" ORDER BY F.PN_CLIENTE");
    else if (f.ORDENAR == QLatin1String("RAZAO SOCIAL")) sql += QStringLiteral(" ORDER BY R.RAZAO_SOCIAL");

    static const std::map<long long, const char*> TIPOS{
        {1, "CLIENTE"}, {2, "SUBCLIENTE"}, {10, "EMPRESA"}, {3, "FORNECEDOR"}};
    std::vector<LinhaMaterialRme> linhas;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        const Valor& valorNfe = rs["vNFE"];
        LinhaMaterialRme m;
        // ITEM: the user's mark, none yet
        m.NFE = rs["NR_NFE"].texto();
        m.CODIGO = rs["CODIGO"].texto();
        m.NOME_PRODUTO = rs["NOME_PRODUTO"].texto();
        m.PN_CLIENTE = rs["PN_CLIENTE"].texto();
        // One service order is one unit, so quantity and volume are constants; three such rows
        // copied later count three volumes.
        m.QTDE = QStringLiteral("1");
        // Says what NR_CTRL numbers: here a service order. STATUS_DA_LISTA_RME tells the kinds
        // apart by this same text.
        m.CTRL = QStringLiteral("OS");
        m.NR_CTRL = rs["NR_OS"].texto();
        m.SERIE = rs["SERIE_PECA"].texto();
        m.CTRLI = rs["CTRL_INTERNO"].texto();
        m.SERIAL_CLIENTE = rs["SERIAL_CLIENTE"].texto();
        m.QTD_VOL = QStringLiteral("1");
        m.SETOR = rs["NOME_SETOR"].texto();
        m.SIT_ITEM = rs["SIT_ITEM"].texto();
        m.CODPROD = rs["CODPROD"].texto();
        m.TIPO_RAZAO = tipoRazao(rs["IDtRS"], TIPOS);
        m.RAZAO_SOCIAL = razaoSocial(rs);
        m.CCSP = rs["CCSP"].texto();  // the order's (the first of the two)
        m.SPS = rs["RMR"].texto();    // the unit's protocol, headed "RMR"
        m.NCM = rs["NCM"].texto();
        m.ORIG = rs["Orig"].texto();
        m.IDPRNF = rs["IDpRnf"].texto();
        m.ETIQUETA = rs["ETIQUETA"].texto();
        m.DT_NFE = rs["DT_NFE"].texto();  // dd/mm/yyyy
        // A null value leaves the cell empty, so it cannot be read as an amount of zero.
        m.VALOR_NFE = valorNfe.ehNulo() ? QString() : plataforma::texto::formatar(valorNfe.decimal(), "##,###,##0.00");
        m.OCC = rs["OCC"].texto();
        m.NR_OCC = rs["NR_OCC"].texto();
        m.LSTR = rs["LSTR"].texto();
        m.ST_DEV = rs["ST_DEV"].texto();
        m.STDEV = rs["StDEV"].texto();
        m.RSTR = rs["RSTR"].texto();
        m.PN_DIVERGE = rs["PN_DIVERGE"].texto();
        m.VEM_IBM = rs["VEM_IBM"].texto();
        m.NR_LACRE = rs["NR_LACRE"].texto();
        m.IBM_52S = rs["IBM_52S"].texto();  // the unit's 52S label
        m.ETQ_PROD = rs["ETQ_PROD"].texto();
        m.STATUS = rs["STATUS"].texto();
        linhas.push_back(std::move(m));
    }
    return linhas;
}

namespace {

// The source and the status each quality-control send lists.
struct FonteCtrlq {
    const char* tabela;
    // Empty: the rows are taken at whatever status they stand.
    std::optional<long long> sps;
};
// Shared by the listing and by ORIGEM_MATERIAL_CTRLQ_RME, so the guard of a send looks in the
// table and at the status the rows were listed from. A process absent here, such as 5953, has
// neither rows nor origin.
const std::map<QString, FonteCtrlq>& FONTES_CTRLQ()
{
    static const std::map<QString, FonteCtrlq> fontes{{"5950", {"ctrlqp_arquivo_ctrlq_detalhe", std::nullopt}},
                                                      {"5951", {"ctrlqp_arquivo_ctrlq_detalhe", 441}},
                                                      {"5952", {"ctrlqp_arquivo_ctrlq_detalhe", 441}},
                                                      {"5954", {"ctrlqp_arquivo_ctrlq_detalhe", 441}},
                                                      {"5956", {"ctrlqp_arquivo_ctrlq_detalhe", 441}},
                                                      {"5957", {"ctrlqp_arquivo_ctrlq_detalhe", 431}},
                                                      {"5955", {"fiscal_lfrelestqvda_os", 442}}};
    return fontes;
}

}  // namespace

// Takes its statuses from the function the query uses; they are empty for a process that lists
// every active order.
OrigemMaterialRme ORIGEM_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    return {QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), STATUSES_MATERIAL_RME(PRC, PSE, IDtRME)};
}

// An unknown process gives an empty TABELA. Process 5950 gives a table without a status, which is
// a different answer: there is a source, but no status to hold it to.
OrigemMaterialRme ORIGEM_MATERIAL_CTRLQ_RME(const QString& PSE)
{
    const auto fonte = FONTES_CTRLQ().find(PSE);
    if (fonte == FONTES_CTRLQ().end()) return {};
    OrigemMaterialRme origem{QLatin1String(fonte->second.tabela), QStringLiteral("IDPROD"), {}};
    if (fonte->second.sps) origem.SPS.push_back(*fonte->second.sps);
    return origem;
}

std::vector<LinhaMaterialRme> LISTAR_MATERIAL_CTRLQ_RME(const QString& PSE)
{
    const auto fonte = FONTES_CTRLQ().find(PSE);
    if (fonte == FONTES_CTRLQ().end()) return {};

    Parametros valores;
    // Only the table name is put into the text, and it comes from the fixed map; a table name
    // cannot be a bound value.
    QString sql = QStringLiteral(
                      "SELECT A.IDprod, A.NR_OS, A.QTDE, B.RMR, B.CODPROD, B.CTRL_INTERNO, B.SERIE_PECA, B.PN_CLIENTE, "
                      "C.NR_FISCAL, F.IDtRS, F.CRS, DF.NR_DF, DF.DT_DF, R.IDcRS, R.RAZAO_SOCIAL, R.NOME_FILIAL, "
                      "P.NOME_PRODUTO, P.CODIGO, P.TC, P.cSetor, Z.STATUS "
                      "FROM %1 AS A "
                      "LEFT JOIN fiscal_lfrelestqvda AS B ON B.IDPROD = A.IDPROD "
                      "LEFT JOIN fiscal_arqlf_arqentrada AS C ON C.RMR = B.RMR "
                      "LEFT JOIN fiscal_arqlf AS F ON F.NR_FISCAL = C.NR_FISCAL "
                      "LEFT JOIN fiscal_arqlf_nfe_terceiro AS DF ON DF.NR_FISCAL = C.NR_FISCAL "
                      "LEFT JOIN SIS_RS_FORNECEDOR AS R ON R.CRS = F.CRS "
                      "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = B.CODPROD "
                      "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
                      "WHERE A.SIT_REG = 'E'")
                      .arg(QLatin1String(fonte->second.tabela));
    if (fonte->second.sps) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.push_back(*fonte->second.sps);
    }

    static const std::map<long long, const char*> TIPOS{
        {1, "CLIENTE"}, {2, "SUBCLIENTE"}, {10, "EMPRESA"}, {4, "FORNCEDOR"}};
    std::vector<LinhaMaterialRme> linhas;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        // Null counts as one item, in line with quantidade(), which reads an empty text as one.
        const Valor& qtde = rs["QTDE"];
        LinhaMaterialRme m;
        m.NFE = rs["NR_DF"].texto();
        m.CODIGO = rs["CODIGO"].texto();
        m.NOME_PRODUTO = rs["NOME_PRODUTO"].texto();
        m.PN_CLIENTE = rs["PN_CLIENTE"].texto();
        m.QTDE = qtde.ehNulo() ? QStringLiteral("1") : qtde.texto();
        // Marks NR_CTRL as the number of a stock item, the other kind STATUS_DA_LISTA_RME knows.
        m.CTRL = QStringLiteral("IDPROD");
        m.NR_CTRL = rs["IDprod"].texto();
        m.SERIE = rs["SERIE_PECA"].texto();
        m.CTRLI = rs["CTRL_INTERNO"].texto();
        m.QTD_VOL = rs["RMR"].texto();  // the protocol, headed "RMR"
        m.CODPROD = rs["CODPROD"].texto();
        m.TIPO_RAZAO = tipoRazao(rs["IDtRS"], TIPOS);
        m.RAZAO_SOCIAL = razaoSocial(rs);
        // This column carries the status text here but the protocol in the units' list, so its
        // meaning depends on which list made the row.
        m.SPS = rs["STATUS"].texto();
        linhas.push_back(std::move(m));
    }
    return linhas;
}

namespace {

// Empty and unreadable differ: an empty text counts 1, one such as "abc" counts 0.
Decimal quantidade(const LinhaMaterialRme& item)
{
    if (item.QTDE.isEmpty()) return Decimal(1);
    const auto q = plataforma::texto::lerNumero(item.QTDE);
    return q ? *q : Decimal();
}

}  // namespace

// Quantities "2", empty and "x" sum to 3. Nothing is rounded here, unlike the volumes of
// service-order units.
Decimal QUANTIDADE_DOS_ITENS_RME(const std::vector<LinhaMaterialRme>& itens)
{
    Decimal total;
    for (const LinhaMaterialRme& i : itens) total = total + quantidade(i);
    return total;
}

// Takes rows already picked out by the caller and does not test the mark again. No rows give an
// empty copy with both counts at zero.
ItensCopiadosRme COPIAR_MATERIAL_MARCADO(const std::vector<LinhaMaterialRme>& marcadas, bool unidadesDeServico)
{
    ItensCopiadosRme copia;
    for (LinhaMaterialRme item : marcadas) {
        ++copia.itens;
        // The running number overwrites the user's mark in column 0; the first row becomes 1.
        item.ITEM = QString::number(copia.itens);
        if (!unidadesDeServico) {
            // the "Rastro" of material released by quality control; the transfer counts its
            // items' quantities (an empty one is one item, as the item writer stores it)
            item.IBM_52S = QStringLiteral("SIM");
            copia.volumes = copia.volumes + quantidade(item);
        } else if (const auto volume = plataforma::texto::lerNumero(item.QTD_VOL)) {
            // Rounding at each step makes the order of the rows count: 2.5 then 1 gives 2 and then
            // 3, while 1 then 2.5 gives 1 and then 3.5, rounded to 4.
            copia.volumes = (copia.volumes + *volume).arredondado(0, plataforma::Arredondamento::MetadePar);
        }
        copia.linhas.push_back(std::move(item));
    }
    return copia;
}

}  // namespace receiving
