// The monthly production report: its grid layouts, its statement and its rows.

#include "producao_mensal.h"

#include "condicoes.h"

#include "periodo.h"

#include "services/filtro_data.h"
#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

#include <QDate>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

constexpr int ESQUERDA = 1, CENTRO = 4;

const ColunaProducao ANALITICAS[] = {
    {"OS", 900, ESQUERDA},          {"RAZAO SOCIAL", 5000, ESQUERDA},  {"TECNICO", 4000, ESQUERDA},
    {"CODIGO", 900, ESQUERDA},      {"PRODUTO", 5000, ESQUERDA},       {"PARTNUMBER", 1200, CENTRO},
    {"SERIE PECA", 2500, ESQUERDA}, {"CTRL INTERNO", 1700, ESQUERDA},  {"DT DISPO", 1500, ESQUERDA},
    {"CCSP", 800, ESQUERDA},        {"STS", 1600, ESQUERDA},           {"SIT ITEM", 2500, ESQUERDA},
    {"SETOR", 2000, ESQUERDA},      {"SLA", 1000, ESQUERDA},           {"Serial Cliente", 1000, ESQUERDA},
    {"DATA", 1000, ESQUERDA},       {"EQP-COMMODITY", 5000, ESQUERDA}, {"CLPROD-SUBCOMMODITY", 5000, ESQUERDA},
    {"NF.SAIDA", 2500, ESQUERDA},   {"NF.FATURA", 2500, ESQUERDA},     {"CTRLS", 1500, ESQUERDA},
    {"ERM", 1500, ESQUERDA},        {"STATUS", 10000, ESQUERDA}};

// A grouping block of the synthetic form: its box, its columns, and in the statement the key it
// groups by (inner select, one value per order) and the values it shows (outer select, one per
// group: the key's own or the key's name looked up).
struct Bloco {
    bool AgrupamentoSintetico::*caixa;
    std::vector<ColunaProducao> colunas;
    std::vector<const char*> chaves;       // inner, grouped by: "expression AS K_…"
    std::vector<const char*> valores;      // outer, one per column: "expression AS V_…"
    std::vector<const char*> extras = {};  // inner, beside the key (one value per key): "expression AS X_…"
};

// The party of an order is the party of its return-note items (the lowest code when there are
// several), its state the one of the party's address: postcode, district, city, state.
const std::vector<Bloco>& BLOCOS()
{
    static const std::vector<Bloco> b = {
        {&AgrupamentoSintetico::DATA, {{"DATA", 1500, CENTRO}}, {"A3.DT_DISPO AS K_DATA"}, {"T.K_DATA AS V_DATA"}},
        {&AgrupamentoSintetico::RAZAO,
         {{"UF", 800, CENTRO}, {"RAZÃO SOCIAL", 3000, CENTRO}},
         {"(SELECT MIN(F2.CRS) FROM fiscal_lfrelretorno AS F2 WHERE F2.NR_OS=A.NR_OS) AS K_RAZAO"},
         {"(SELECT MIN(UF.UF) FROM sis_rs_cliente AS R2 JOIN ZTR_CEP AS C ON C.IDcep=R2.IDcep"
          " JOIN ZTR_BAIRRO AS Br ON Br.cBAIRRO=C.cBAIRRO JOIN ZTR_CIDADE AS SC ON SC.cMun=Br.cMun"
          " JOIN ZTR_UF AS UF ON UF.cUF=SC.cUF WHERE R2.CRS=T.K_RAZAO) AS V_UF",
          "(SELECT MIN(R3.RAZAO_SOCIAL) FROM sis_rs_cliente AS R3 WHERE R3.CRS=T.K_RAZAO) AS V_RAZAO"}},
        {&AgrupamentoSintetico::PRODUTO,
         {{"CODIGO", 1000, ESQUERDA}, {"DESCRICAO PRODUTO", 8000, ESQUERDA}, {"PN CLIENTE", 1500, ESQUERDA}},
         {"A.CODPROD AS K_PRODUTO"},
         {"MIN(T.X_CODIGO) AS V_CODIGO", "MIN(T.X_NOME) AS V_NOME", "MIN(T.X_PN) AS V_PN"},
         {"P.CODIGO AS X_CODIGO", "P.NOME_PRODUTO AS X_NOME",
          "(SELECT MIN(P1.PN_CLIENTE) FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD=A.CODPROD) AS X_PN"}},
        {&AgrupamentoSintetico::PRODUTO_EQP,
         {{"EQUIPAMENTO-COMODITY", 3000, ESQUERDA}},
         {"(SELECT MIN(PS.EQP) FROM sis_produto_servico AS PS WHERE PS.CODPROD=A.CODPROD) AS K_EQP"},
         {"(SELECT MIN(K.NOME_EQP) FROM sis_produto_servico_eqp AS K WHERE K.EQP=T.K_EQP) AS V_EQP"}},
        {&AgrupamentoSintetico::NOTAENTRADA,
         {{"NOTA ENTRADA", 2000, CENTRO}},
         {"(SELECT MIN(F3.NR_NFE) FROM fiscal_lfrelretorno AS F3 WHERE F3.NR_OS=A.NR_OS) AS K_NFE"},
         {"T.K_NFE AS V_NFE"}},
        {&AgrupamentoSintetico::CCSP, {{"CCSP", 700, CENTRO}}, {"A.CCSP AS K_CCSP"}, {"T.K_CCSP AS V_CCSP"}},
        {&AgrupamentoSintetico::SETOR,
         {{"SETOR", 900, CENTRO}, {"SITUAÇÃO DO ITEM", 1800, CENTRO}},
         {"P.cSetor AS K_SETOR", "A.SIT_ITEM AS K_SITITEM"},
         {"(SELECT MIN(S.NOME_SETOR) FROM sis_rs_empresa_diretoria_depto_setor AS S WHERE S.cSetor=T.K_SETOR)"
          " AS V_SETOR",
          "T.K_SITITEM AS V_SITITEM"}},
        {&AgrupamentoSintetico::STATUS,
         {{"STATUS DO PROCESSO", 10000, ESQUERDA}},
         {"A2.SPS AS K_SPS"},
         {"(SELECT MIN(Z.STATUS) FROM ZTR_STATUS AS Z WHERE Z.SPS=T.K_SPS) AS V_SPS"}},
    };
    return b;
}

// The name of the alias of an "expression AS ALIAS".
QString alias(const char* expressao)
{
    const QString e = QString::fromUtf8(expressao);
    return e.mid(e.lastIndexOf(QLatin1Char(' ')) + 1);
}

// The conditions of both forms. The return-note item's own filters (party, incoming note) are
// the joined row's in the analytic form; the synthetic form asks them of the order through
// EXISTS, so that an order with several items is counted once.
void condicoes(const FiltroProducao& f, bool sintetica)
{
    if (f.cREL == QLatin1String("75")) G_SQL += QStringLiteral(" AND A3.PPS ='S'");
    // the availability date, and the order's own entry date where the report offers it
    const QString coluna = f.colunaData == QLatin1String("Data Dispo")         ? QStringLiteral("A3.DT_DISPO")
                           : f.colunaData == QString::fromUtf8("Data Emissão") ? QStringLiteral("A.DT_EM")
                                                                               : QString();
    if (!coluna.isEmpty()) FILTRAR_PERIODO(coluna, f.tipoData, f.data, f.dataInicio, f.dataFim);

    QString item;
    Parametros valoresItem;
    auto noItem = [&](const char* texto, const Valor& v) {
        item += QString::fromUtf8(texto);
        valoresItem.push_back(v);
    };
    if (f.razaoEscolhida && !f.IDtRS.isEmpty()) noItem(" AND F.IDtRS = ?", regras::chaveDeBusca(f.IDtRS));
    if (f.razaoEscolhida && !f.matrizFilial && !f.CRS.isEmpty()) noItem(" AND F.CRS = ?", regras::chaveDeBusca(f.CRS));
    if (f.razaoEscolhida && f.matrizFilial && !f.CMZ.isEmpty()) {
        // the headquarters with its branches: the units whose headquarters it is, and itself
        noItem(" AND (F.CMZ = ?", regras::chaveDeBusca(f.CMZ));
        noItem(" OR F.CRS = ?)", regras::chaveDeBusca(f.CMZ));
    }
    if (!f.NR_NFE.isEmpty()) noItem(" AND F.NR_NFE = ?", regras::chaveDeBusca(f.NR_NFE));
    if (!item.isEmpty()) {
        if (sintetica) {
            G_SQL += QStringLiteral(" AND EXISTS (SELECT 1 FROM fiscal_lfrelretorno AS F WHERE F.NR_OS=A.NR_OS") +
                     item + QStringLiteral(")");
        } else {
            G_SQL += item;
        }
        G_SQL_VALORES.insert(G_SQL_VALORES.end(), valoresItem.begin(), valoresItem.end());
    }
    services::MONTAR_FILTRO_DATA_COLUNA(QStringLiteral("A.DT_NFE"), QStringLiteral("DIA/MES/ANO"), f.DT_NFE, {}, {});
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND A.CODPROD = ?", regras::chaveDeBusca(f.CODPROD));
    if (!f.cSetor.isEmpty()) CONDICAO(" AND P.cSetor = ?", regras::chaveDeBusca(f.cSetor));
    if (!f.cDepto.isEmpty()) CONDICAO(" AND P.cDepto = ?", regras::chaveDeBusca(f.cDepto));
    if (!f.NR_OCC.isEmpty()) CONDICAO(" AND A.NR_OCC = ?", regras::chaveDeBusca(f.NR_OCC));
    // the own NF-e of the exit: its number and its date
    const bool documento = !f.DOC_FISCAL.isEmpty();
    const bool dataDocumento = !f.DT_DOC_FISCAL.isEmpty() && f.DT_DOC_FISCAL != QLatin1String("__/__/____");
    if (!documento && !dataDocumento) return;
    if (sintetica)
        G_SQL += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio AS FDF WHERE FDF.NR_FISCAL=A3.NR_FISCAL");
    if (documento) CONDICAO(" AND FDF.NR_DF = ?", regras::chaveDeBusca(f.DOC_FISCAL));
    if (dataDocumento)
        services::MONTAR_FILTRO_DATA_COLUNA(QStringLiteral("FDF.DT_DF"), QStringLiteral("DIA/MES/ANO"), f.DT_DOC_FISCAL,
                                            {}, {});
    if (sintetica) G_SQL += QStringLiteral(")");
}

// The fields the analytic rows are made of, found once in the statement's columns.
enum Campo {
    NR_OS, RAZAO_SOCIAL, NOME, CODIGO, NOME_PRODUTO, PN_CLIENTE, SERIE_PECA, CTRL_INTERNO, DT_DISPO, CCSP, STS,
    SIT_ITEM, NOME_SETOR, DT_EM, SERIAL_CLIENTE, NOME_EQP, CLASSE_PRODUTO, NR_DF, DT_DF, mDFat, NR_NFFat, DT_NFFat,
    NR_CTRLS, NR_ERM, STATUS, CAMPOS
};
const char* const NOMES[CAMPOS] = {"NR_OS",       "RAZAO_SOCIAL", "NOME",         "CODIGO",       "NOME_PRODUTO",
                                   "PN_CLIENTE",  "SERIE_PECA",   "CTRL_INTERNO", "DT_DISPO",     "CCSP",
                                   "STS",         "SIT_ITEM",     "NOME_SETOR",   "DT_EM",        "SERIAL_CLIENTE",
                                   "NOME_EQP",    "CLASSE_PRODUTO", "NR_DF",      "DT_DF",        "mDFat",
                                   "NR_NFFat",    "DT_NFFat",     "NR_CTRLS",     "NR_ERM",       "STATUS"};

QString notaFatura(const db::LinhaLida& r, const int* p, const Valor& nf)
{
    const Valor modelo = r.valor(p[mDFat]), nota = r.valor(p[NR_NFFat]);
    const auto numeroData = [&] { return NUMERO9(nota) + QStringLiteral(" - ") + textoData(r.valor(p[DT_NFFat])); };
    if (!modelo.ehNulo()) {
        if (nf.ehNulo() || nota.ehNulo()) return {};
        return (modelo.inteiro() == 1 ? QStringLiteral("NFSF") : QStringLiteral("NFE")) + QStringLiteral(" - ") +
               numeroData();
    }
    return nota.ehNulo() ? QString() : numeroData();
}

ResultadoProducao analitica(const FiltroProducao& f)
{
    G_SQL = QStringLiteral(
        "select A.NR_OS, A.CCSP, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.DT_EM,"
        " A.SIT_ITEM, A1.STS, A2.SPS AS SSERV, A2.CF_TEC, A3.DT_DISPO, A3.PPS, P.CODIGO, P.NOME_PRODUTO, P.cSetor,"
        " P1.PN_CLIENTE, PS.EQP, PS.CLPROD, K.NOME_EQP, K1.CLASSE_PRODUTO, S.NOME_SETOR, F.IDtRS, F.cRS, F.cMZ,"
        " FT.NR_FAT, FTL.nFAT, FTF.NR_NFFat, FTF.DT_NFFat, FTF.mDFat, FTF.NR_CTRLS, FTF.NR_ERM, FDF.NR_DF, FDF.DT_DF,"
        " R.RAZAO_SOCIAL, U.NOME, Z.STATUS"
        " from os AS A LEFT JOIN OS_ARQUIVO_SERVICO AS A1 ON A1.NR_OS=A.NR_OS"
        " LEFT JOIN OS_ARQUIVO_POSICAO AS A2 ON A2.NR_OS=A.NR_OS LEFT JOIN OS_DISPONIVEL AS A3 ON A3.NR_OS=A.NR_OS"
        " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD=A.CODPROD LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON "
        "P1.CODPROD=A.CODPROD"
        " LEFT JOIN SIS_PRODUTO_SERVICO AS PS ON PS.CODPROD=A.CODPROD LEFT JOIN sis_produto_servico_eqp AS K ON "
        "K.EQP=PS.EQP"
        " LEFT JOIN sis_produto_servico_eqp_classeprod AS K1 ON K1.CLPROD=PS.CLPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN FISCAL_LFRELRETORNO AS F ON F.NR_OS=A.NR_OS"
        " LEFT JOIN FATLOG_FATFISCAL AS FT ON FT.NR_FISCAL=A3.NR_FISCAL"
        // the billing rows by their keys however few they are: read through a join buffer, they
        // would carry every wide row of the month into a temporary table sorted whole
        " LEFT JOIN fatlog_faturamento_relfat AS FTL FORCE INDEX (ix_fatlog_faturamento_relfat_nr_fat) ON "
        "FTL.NR_FAT=FT.NR_FAT"
        " LEFT JOIN fatlog_faturamento AS FTF FORCE INDEX (ix_fatlog_faturamento_nfat) ON FTF.nFAT=FTL.nFat"
        " LEFT JOIN fiscal_arqlf_nfe_proprio AS FDF ON FDF.NR_FISCAL=A3.NR_FISCAL"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=F.cRS LEFT JOIN sis_srs_usuario AS U ON U.CUS=A2.CF_TEC"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A2.SPS"
        " WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    condicoes(f, false);
    G_SQL += QStringLiteral(" Order by A.NR_OS");

    // the rows become the report's lines as they come, their fields read by position
    ResultadoProducao r;
    int p[CAMPOS] = {};
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES,
        [&](const db::ColunasLidas& colunas) {
            for (int i = 0; i < CAMPOS; ++i) p[i] = colunas[NOMES[i]];
        },
        [&](const db::LinhaLida& rs) {
            const auto t = [&](Campo c) { return rs.texto(p[c]); };
            const Valor dispo = rs.valor(p[DT_DISPO]), entrada = rs.valor(p[DT_EM]), nf = rs.valor(p[NR_DF]);
            QString sla;
            if (!dispo.ehNulo() && !entrada.ehNulo()) sla = QString::number(entrada.data().daysTo(dispo.data()));
            r.linhas.push_back({t(NR_OS),
                                {t(NR_OS),
                                t(RAZAO_SOCIAL),
                                t(NOME),
                                t(CODIGO),
                                t(NOME_PRODUTO),
                                t(PN_CLIENTE),
                                t(SERIE_PECA),
                                t(CTRL_INTERNO),
                                textoData(dispo),
                                t(CCSP),
                                t(STS),
                                t(SIT_ITEM),
                                t(NOME_SETOR),
                                sla,
                                t(SERIAL_CLIENTE),
                                dispo.ehNulo() ? QString() : dispo.textoBruto(),
                                t(NOME_EQP),
                                t(CLASSE_PRODUTO),
                                nf.ehNulo() ? QString() : NUMERO9(nf) + QStringLiteral(" - ") + textoData(rs.valor(p[DT_DF])),
                                notaFatura(rs, p, nf),
                                t(NR_CTRLS),
                                t(NR_ERM),
                                t(STATUS)}});
        });
    return r;
}

ResultadoProducao sintetica(const FiltroProducao& f)
{
    // each availability row of an order once, with the key of every ticked block
    QString interno = QStringLiteral("SELECT DISTINCT A.NR_OS, A3.DT_DISPO, A3.QTDE");
    QString externo = QStringLiteral("SELECT COUNT(*) AS ITENS, SUM(T.QTDE) AS QTDp");
    QStringList grupos, valores;
    for (const Bloco& b : BLOCOS()) {
        if (!(f.caixas.*b.caixa)) continue;
        for (const char* c : b.chaves) {
            interno += QStringLiteral(", ") + QString::fromUtf8(c);
            grupos << QStringLiteral("T.") + alias(c);
        }
        for (const char* x : b.extras) interno += QStringLiteral(", ") + QString::fromUtf8(x);
        for (const char* v : b.valores) {
            externo += QStringLiteral(", ") + QString::fromUtf8(v);
            valores << alias(v);
        }
    }
    // the position and the product joined only where a ticked block or a filter reads them
    const QString origem = QStringLiteral(
        " from os AS A LEFT JOIN OS_ARQUIVO_POSICAO AS A2 ON A2.NR_OS=A.NR_OS"
        " LEFT JOIN OS_DISPONIVEL AS A3 ON A3.NR_OS=A.NR_OS"
        " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD=A.CODPROD");
    G_SQL = QStringLiteral(" WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    condicoes(f, true);
    G_SQL = interno + juncoesLidas(origem, interno + G_SQL) + G_SQL;
    G_SQL = externo + QStringLiteral(" FROM (") + G_SQL + QStringLiteral(") AS T");
    if (!grupos.isEmpty())
        G_SQL += QStringLiteral(" GROUP BY ") + grupos.join(',') + QStringLiteral(" ORDER BY ") + grupos.join(',');

    ResultadoProducao r;
    for (Recordset rs = services::consultarMeridano(G_SQL, G_SQL_VALORES); !rs.eof(); rs.moveNext()) {
        if (rs["ITENS"].inteiro() == 0) continue;  // nothing matched a statement without groups
        const QString grupo = QString::number(static_cast<long long>(r.linhas.size()) + 1);
        QStringList c;
        c << grupo;
        const Valor q = rs["QTDp"];
        if (q.ehNulo()) {
            c << QString();
        } else {
            const long long inteiro = q.decimal().paraInteiro();
            r.total += inteiro;
            c << QString::number(inteiro);
        }
        for (const QString& v : valores) {
            const Valor x = rs[v];
            c << (x.tipo() == Valor::Tipo::Data ? textoData(x) : x.texto());
        }
        r.linhas.push_back({grupo, std::move(c)});
    }
    return r;
}

}  // namespace

std::vector<ColunaProducao> COLUNAS_PRODUCAO(FormaRelatorio forma, const AgrupamentoSintetico& caixas,
                                             bool matrizFilial)
{
    std::vector<ColunaProducao> c;
    if (forma == FormaRelatorio::Analitica) return {std::begin(ANALITICAS), std::end(ANALITICAS)};
    if (forma == FormaRelatorio::Nenhuma) return c;
    c = {{"ITEM", 1500, CENTRO}, {"QTDE", 1200, CENTRO}};
    for (const Bloco& b : BLOCOS()) {
        if (!(caixas.*b.caixa)) continue;
        for (ColunaProducao coluna : b.colunas) {
            if (b.caixa == &AgrupamentoSintetico::RAZAO && qstrcmp(coluna.titulo, "RAZÃO SOCIAL") == 0 && matrizFilial)
                coluna.titulo = "FILIAL";
            c.push_back(coluna);
        }
    }
    return c;
}

ResultadoProducao RELATORIO_PRODUCAOMENSAL(const FiltroProducao& f)
{
    switch (f.forma) {
        case FormaRelatorio::Analitica:
            return analitica(f);
        case FormaRelatorio::Sintetica:
            return sintetica(f);
        case FormaRelatorio::Nenhuma:
            break;
    }
    // neither form chosen: the rows of the plain statement, each an empty grid row
    ResultadoProducao r;
    const ResultadoProducao a = analitica(f);
    r.linhas.assign(a.linhas.size(), LinhaProducao{});
    return r;
}

QString NUMERO9(const Valor& v)
{
    return QStringLiteral("%1").arg(v.inteiro(), 9, 10, QLatin1Char('0'));
}

}  // namespace reports
