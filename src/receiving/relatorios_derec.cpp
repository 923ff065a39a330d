#include "relatorios_derec.h"
#include "item_estatistica.h"

#include "comum.h"

#include "services/filtro_data.h"
#include "services/interno.h"
#include "services/listas_relatorio.h"
#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/portoes.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_set>
#include <utility>

namespace receiving {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;

// ---------------------------------------------------------------------------------------------
// Keys

QString MONTAR_CHAVE_RELATORIO(const FiltrosChave& f)
{
    QString chave;
    if (f.CCSP) chave += "+CCSP";
    if (f.OCC) chave += "+OCC";
    if (f.RAZAO) chave += "+RAZAO";
    if (f.PRODUTO) chave += "+PRODUTO";
    if (f.NOTA) chave += "+NOTA";
    if (f.SETOR) chave += "+SETOR";
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS")) chave += "+SITITEM";
    if (f.STATUS) chave += "+STATUS";
    return chave.isEmpty() ? QStringLiteral("GERAL") : chave;
}

QString MONTAR_CHAVE_AGRUPAMENTO(const Agrupamentos& a)
{
    QString chave;
    const std::pair<bool, const char*> partes[] = {
        {a.DATA, "+DATA"}, {a.RAZAO, "+RAZAO"}, {a.PRODUTO, "+PRODUTO"}, {a.EQP, "+EQP"},   {a.NOTA, "+NOTA"},
        {a.RMR, "+RMR"},   {a.SETOR, "+SETOR"}, {a.SITITEM, "+SITITEM"}, {a.CCSP, "+CCSP"}, {a.NFFAT, "+NFFAT"},
        {a.NFS, "+NFS"},   {a.OCC, "+OCC"},     {a.STATUS, "+STATUS"}};
    for (auto [marcada, parte] : partes)
        if (marcada) chave += QLatin1String(parte);
    return chave;
}

// ---------------------------------------------------------------------------------------------
// Search check

QString RECUSA_PESQUISA(const PedidoPesquisa& p)
{
    const QString SEM_FILTRO = QStringLiteral("SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA");
    if (p.PSE == QString::number(p.processoGeral) && p.cREL == QLatin1String("48")) {
        if (!p.parte && !p.documento && !p.produto) return SEM_FILTRO;
        if (p.variante == QLatin1String("SAIDA")) {
            if (p.parte && !p.documento)
                return QStringLiteral(
                    "NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA "
                    "FISCAL , PARA REALIZAR A PESQUISA");
        } else if (p.parte && !p.documento && !p.produto && !p.modoData && !p.ordemCompra) {
            return QStringLiteral(
                "Selecione o Periodo Que Deseja Pesquisar ,PRODUTO OU NOTA FISCAL PARA REALIZAR A "
                "PESQUISA");
        }
    }
    if (p.sintetico && !p.agrupamentoContado)
        return QStringLiteral(
            "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA "
            ",PRODUTO OU NOTA FISCAL OU STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA");
    return {};
}

// ---------------------------------------------------------------------------------------------
// Print

namespace {

using Tabela = std::map<QString, const char*>;

QString procurar(const Tabela& t, const QString& chave, const char* padrao = nullptr)
{
    const auto i = t.find(chave);
    if (i != t.end()) return QString::fromLatin1(i->second);
    return padrao ? QString::fromLatin1(padrao) : QString();
}

}  // namespace

QString RELATORIO_IMPRESSO(const QString& PSE, bool analitico, const QString& cREL, const QString& variante,
                           const QString& chave)
{
    if (PSE != QLatin1String("7804")) return {};
    const bool padrao = variante == QString::fromUtf8("PADRÃO");
    if (!analitico) {
        if (cREL == QLatin1String("46") && padrao) {
            if (plataforma::texto::umDe(
                    chave, {"+RAZAO+PRODUTO", "+RAZAO+PRODUTO+NOTA", "+NOTA", "+PRODUTO+NOTA", "+PRODUTO"}))
                return {};
            return QStringLiteral("RELATORIO_PDCIAFISCAL_RS_SINTETICO");
        }
        if (cREL == QLatin1String("48") && padrao) return QStringLiteral("RELATORIO_PDCIAFISCALGERAL");
        return {};
    }
    if (cREL == QLatin1String("45")) {
        static const Tabela t{{"GERAL", "RELATORIO_PDCIAREPARO"},
                              {"+RAZAO", "RELATORIO_PDCIAREPARO_RS"},
                              {"+RAZAO+SETOR", "RELATORIO_PDCIAREPARO_RSSETOR"},
                              {"+RAZAO+PRODUTO", "RELATORIO_PDCIAREPARO_RSPROD"},
                              {"+RAZAO+NOTA", "RELATORIO_PDCIAREPARO_RSNF"},
                              {"+NOTA", "RELATORIO_PDCIAREPARO_NF"},
                              {"+RAZAO+PRODUTO+NOTA", "RELATORIO_PDCIAREPARO_RSNFPROD"},
                              {"+PRODUTO+NOTA", "RELATORIO_PDCIAREPARO_NFPROD"},
                              {"+PRODUTO", "RELATORIO_PDCIAREPARO_PROD"}};
        return procurar(t, chave);
    }
    if (cREL == QLatin1String("46")) {
        if (!padrao && variante != QLatin1String("EQUIPAMENTO")) return {};
        static const Tabela t{{"+RAZAO", "RELATORIO_PDCIAFISCAL_RS"},
                              {"+RAZAO+NOTA", "RELATORIO_PDCIAFISCAL_RSNF"},
                              {"+RAZAO+PRODUTO", "RELATORIO_PDCIAFISCAL_RSPROD"},
                              {"+RAZAO+PRODUTO+NOTA", "RELATORIO_PDCIAFISCAL_RSNFPROD"},
                              {"+NOTA", "RELATORIO_PDCIAFISCAL_NF"},
                              {"+PRODUTO+NOTA", "RELATORIO_PDCIAFISCAL_NFPROD"},
                              {"+PRODUTO", "RELATORIO_PDCIAFISCAL_PROD"},
                              {"+PRODUTO+STATUS", "RELATORIO_PDCIAFISCAL_PRODSTATUS"}};
        return procurar(t, chave, "RELATORIO_PDCIAFISCAL_NFOCC");
    }
    if (cREL == QLatin1String("47")) {
        static const Tabela t{{"+RAZAO", "RELATORIO_PDCIAFISCALSAIDA_RS"},
                              {"+RAZAO+NOTA", "RELATORIO_PDCIAFISCALSAIDA_RSNF"},
                              {"+RAZAO+PRODUTO", "RELATORIO_PDCIAFISCALSAIDA_RSPROD"},
                              {"+RAZAO+PRODUTO+NOTA", "RELATORIO_PDCIAFISCALSAIDA_RSNFPROD"},
                              {"+NOTA", "RELATORIO_PDCIAFISCALSAIDA_NF"},
                              {"+PRODUTO+NOTA", "RELATORIO_PDCIAFISCALSAIDA_NFPROD"},
                              {"+PRODUTO", "RELATORIO_PDCIAFISCALSAIDA_PROD"},
                              {"+RAZAO+STATUS", "RELATORIO_PDCIAFISCALSAIDA_RSSTATUS"}};
        return procurar(t, chave);
    }
    if (cREL == QLatin1String("48")) {
        if (variante == QLatin1String("SAIDA"))
            return chave == QLatin1String("+RAZAO+NOTA") ? QStringLiteral("RELATORIO_PDCIAFISCAL_RSNF_SAIDA")
                                                         : QString();
        if (!padrao) return {};
        if (plataforma::texto::umDe(chave, {"+NOTA", "+PRODUTO+NOTA", "+OCC+PRODUTO"})) return {};
        static const Tabela t{{"+RAZAO", "RELATORIO_PDCIAFISCALGERAL_RS"},
                              {"+RAZAO+NOTA", "RELATORIO_PDCIAFISCALGERAL_OCC"},
                              {"+RAZAO+PRODUTO", "RELATORIO_PDCIAFISCALGERAL_RSNFPROD"},
                              {"+RAZAO+PRODUTO+NOTA", "RELATORIO_PDCIAFISCALGERAL_RSNFPROD"},
                              {"+OCC+RAZAO", "RELATORIO_PDCIAFISCALGERAL_OCC"},
                              {"+OCC+RAZAO+PRODUTO", "RELATORIO_PDCIAFISCALGERAL_OCC"}};
        return procurar(t, chave, "RELATORIO_PDCIAFISCALGERAL");
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Grid layouts

std::vector<ColunaPendencia> COLUNAS_ANALITICAS(bool detalhada, ListaPendencias lista)
{
    std::vector<ColunaPendencia> c = {{"ID", 900, 4},
                                      {"OS", 1000, 4},
                                      {"CODIGO", 1000, 1},
                                      {"DESCRICAO PRODUTO", 5000, 1},
                                      {"PN CLIENTE", 1500, 1},
                                      {"SERIE", 2500, 2},
                                      {"CTRLI", 1000, 4},
                                      {"PRNFE", 1000, 4},
                                      {"RMR", 1000, 4},
                                      {"NOTA ENTRADA", 2000, 4},
                                      {"RAZÃO SOCIAL", 5000, 1},
                                      {"CCSP", 700, 4},
                                      {"DM", 600, 4},
                                      {"SITUAÇÃO DO ITEM", 1800, 4},
                                      {"ORDEM COMPRA", 1800, 4},
                                      {"SETOR", 900, 4},
                                      {"SServ", 700, 4},
                                      {"DIAS", 700, 4},
                                      {"RMX", 1200, 4},
                                      {"NR FISCAL", 900, 4},
                                      {"NF.SAIDA", 2000, 4},
                                      {"TIPO CTRLS", 2000, 4},
                                      {"NR_CTRLS", 1200, 4},
                                      {"NR_ERM", 1000, 4},
                                      {"DT_ERM", 1200, 4},
                                      {"DT EM", 1200, 1},
                                      {"SLA", 1200, 1},
                                      {"STATUS DO PROCESSO", 10000, 1},
                                      {"SERIAL CLIENTE", 2500, 1},
                                      {"EQUIPAMENTO", 2500, 1}};
    if (lista == ListaPendencias::Inquerito) {
        c[18] = {"RMX/RME", 1200, 4};
        c.resize(28);
        return c;
    }
    if (detalhada) {
        c.push_back({"VEM", 1200, 1});
        c.push_back({"PROTOCOLO VEM", 2000, 1});
    }
    return c;
}

std::vector<ColunaPendencia> COLUNAS_SINTETICAS(const Agrupamentos& a, bool matrizFilial)
{
    std::vector<ColunaPendencia> c = {{"ITEM", 1500, 4}, {"QTDE", 1200, 4}};
    if (a.DATA) c.push_back({"DATA", 1500, 4});
    if (a.RAZAO) {
        c.push_back({"UF", 800, 4});
        c.push_back({matrizFilial ? "FILIAL" : "RAZÃO SOCIAL", 3000, 4});
    }
    if (a.PRODUTO) {
        c.push_back({"CODIGO", 1000, 1});
        c.push_back({"DESCRICAO PRODUTO", 8000, 1});
        c.push_back({"PN CLIENTE", 1500, 1});
    }
    if (a.EQP) c.push_back({"EQUIPAMENTO-COMODITY", 3000, 1});
    if (a.NOTA) c.push_back({"NOTA ENTRADA", 2000, 4});
    if (a.CCSP) c.push_back({"CCSP", 700, 4});
    if (a.SETOR) c.push_back({"SETOR", 900, 4});
    if (a.SITITEM) c.push_back({"SITUAÇÃO DO ITEM", 1800, 4});
    if (a.STATUS) c.push_back({"STATUS DO PROCESSO", 10000, 1});
    return c;
}

// ---------------------------------------------------------------------------------------------
// Item-by-item search

QString SETOR_DO_DEPARTAMENTO(const QString& cDepto, const QString& NOME_SETOR)
{
    const Recordset r = services::consultarMeridano(
        QStringLiteral("SELECT cSetor FROM sis_rs_empresa_diretoria_depto_setor WHERE SIT_REG = 'E' AND cDepto = ? "
                       "AND NOME_SETOR = ? ORDER BY cSetor LIMIT 1"),
        {plataforma::regras::chaveDeBusca(cDepto), NOME_SETOR});
    return r.eof() || r["cSetor"].ehNulo() ? QStringLiteral("0") : r["cSetor"].texto();
}

QString CONTROLE_INTERNO_COMPLETO(const QString& texto)
{
    bool numero = !texto.isEmpty();
    for (QChar c : texto) numero = numero && c.isDigit();
    if (!numero || texto.size() > 6) return texto;
    return QStringLiteral("P") + texto.rightJustified(6, QLatin1Char('0'));
}

namespace {

const char* const SELECAO =
    "select A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.NR_OS,A.IDtRS,A.CRS,A.CMZ,"
    "A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,"
    "A.DM,A.SIT_ITEM,A.NR_OCC,A.SPS,A.NR_FISCAL,A.QTDE,"
    "B.DT_EM,"
    "BR.VEM_IBM,BR.NR_LACRE,"
    "P.CODIGO,P.NOME_PRODUTO,P.cSetor,"
    // one customer part number of the product, as the summed list shows it: the unit stays one line
    "(SELECT MIN(P1.PN_CLIENTE) FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD=A.CODPROD) AS PN_CLIENTE,"
    "S.NOME_SETOR,"
    "R.RAZAO_SOCIAL,R.IDcRS,R.NOME_FILIAL,"
    "K.NOME_CCSP,"
    "M.OCC,"
    "B1.SPS AS SSERV ,B1.SIT_OS,B1.StDEV,B1.S_PROD,"
    "B4.NR_CTRLS,"
    "B5.IDtCTRLS,"
    "B6.TIPO_CTRLS,"
    "B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,"
    "F1.NR_FISCAL AS PRNFE,"
    "F2.RMX,"
    "F3.NR_DF,F3.DT_EM AS DT_DF,"
    "Z.STATUS ";

// The exit control's kind is read by its key: the server would read the three-row kind table
// through a join buffer, which sends every wide row of the list through a temporary table sorted
// whole, and (on a month that holds a few hundredths of the items) makes it walk every order's
// position to reach the month's items instead of reading them by their date.
const char* const SELECAO_TABELAS =
    " from fiscal_lfrelretorno AS A"
    " LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
    " LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS=A.NR_OS"
    " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
    " LEFT JOIN sis_rs_empresa_diretoria_depto_setor  AS S ON S.cSetor=P.cSetor"
    " LEFT JOIN sis_rs_cliente  AS R ON R.cRS=A.cRS"
    " LEFT JOIN OSZTR_CONTA  AS K ON K.cCSP=A.cCSP"
    " LEFT JOIN FIN_OCC  AS M ON M.NR_OCC=A.NR_OCC "
    " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS "
    " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL "
    " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS "
    " LEFT JOIN derec_ctrls_idtipo AS B6 FORCE INDEX (PRIMARY) ON B6.IDtCTRLS=B5.IDtCTRLS "
    " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM "
    " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR "
    " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL "
    " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL "
    " LEFT JOIN ZTR_STATUS  AS Z ON Z.SPS=A.SPS";

// The inquiry's shipment or internal transfer of the item's order. The transfer's item keeps the
// order as text, matched as a number (a text with leading zeros or blanks is that number) through
// the number kept beside it, indexed: compared with the text itself, each item would read every
// transfer row.
const char* const SELECAO_REMESSAS = ",B2.RMX AS RMX_OS,B3.RME AS RME_OS";
const char* const TABELAS_REMESSAS =
    " LEFT JOIN derec_rmx_reldados AS B2 ON B2.OS_UTIL=A.NR_OS"
    " LEFT JOIN derec_rme_reldados AS B3 ON B3.OS_UTIL_NR=A.NR_OS";

// The status ceiling of a report on the order's position, which the item list and the summed list
// of the pending reports share: both count the same units.
const char* tetoDaPosicao(const QString& cREL)
{
    static const std::map<QString, const char*> TETO{{"45", " AND B1.SPS <=250"},
                                                     {"46", " AND B1.SPS <=600"},
                                                     {"47", " AND B1.SPS <=590"},
                                                     {"48", " AND B1.SPS <=999"}};
    const auto t = TETO.find(cREL);
    return t != TETO.end() ? t->second : "";
}

// The status ceiling of a report on the item's own status (45: on the order's position).
const char* tetoDoItem(const QString& cREL)
{
    static const std::map<QString, const char*> TETO{{"45", " AND B1.SPS <=250"},
                                                     {"46", " AND A.SPS <=515"},
                                                     {"47", " AND A.SPS <=590"},
                                                     {"48", " AND A.SPS <=999"}};
    const auto t = TETO.find(cREL);
    return t != TETO.end() ? t->second : "";
}

// One more condition with its bound value; a code that is no number matches nothing.
using services::CONDICAO;
using services::portoes::textoData;

QString numero9(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto().rightJustified(9, QLatin1Char('0'));
}

// The filters on the order's position (B1), appended to G_SQL with their values.
void FILTRAR_POSICAO(const FiltroPendencia& f)
{
    if (!f.SPS.isEmpty()) CONDICAO(" AND B1.SPS = ?", plataforma::regras::chaveDeBusca(f.SPS));
    if (!f.S_PROD.isEmpty()) CONDICAO(" AND B1.S_PROD = ?", plataforma::regras::chaveDeBusca(f.S_PROD));
    if (!f.SIT_OS.isEmpty()) CONDICAO(" AND B1.SIT_OS = ?", plataforma::regras::chaveDeBusca(f.SIT_OS));
    if (!f.StDEV.isEmpty()) CONDICAO(" AND B1.StDEV = ?", plataforma::regras::chaveDeBusca(f.StDEV));
}

// How a pending load reaches the tables beside the item: the item list joins its order (B), its
// position (B1), its product (P) and its cost account (K); the summed list joins the order and the
// product alone (one row each), leaves the position's filters to its caller (FILTRAR_POSICAO) and
// reads the cost account by a subquery; the statistics fill takes a party registered on its own
// (kinds "1" and "2") by its code even with its branches, and the service code of the item itself.
enum class LeituraPendencias { Lista, Soma, Estatistica };

// The date and the screen's filters of the pending loads, appended to G_SQL with their values
// bound in G_SQL_VALORES.
void FILTRAR_PENDENCIAS(const FiltroPendencia& f, LeituraPendencias leitura = LeituraPendencias::Lista)
{
    const bool estatistica = leitura == LeituraPendencias::Estatistica;
    // the date: the order's date, or the entry note's; the year alone of the order's date is the
    // item's own
    const bool emissao = f.filtroData == QString::fromUtf8("EMISSÃO");
    if (emissao || f.filtroData == QLatin1String("NF ENTRADA")) {
        const QString coluna = !emissao                             ? QStringLiteral("A.DT_NFE")
                               : f.modoData == QLatin1String("ANO") ? QStringLiteral("A.DT_EM")
                                                                    : QStringLiteral("B.DT_EM");
        services::MONTAR_FILTRO_DATA_COLUNA(coluna, f.modoData, f.data, f.dataInicio, f.dataFim);
    }

    // the party's kind whenever one is set (the statistics too: a list of customers counts no
    // supplier's item); the chosen party's name besides (the statistics take it without a kind);
    // a party registered on its own (kinds "1" and "2") is taken by its code in the statistics
    const bool propria = estatistica && (f.IDcRS == QLatin1String("1") || f.IDcRS == QLatin1String("2"));
    if (!f.IDtRS.isEmpty()) CONDICAO(" AND A.IDtRS = ?", plataforma::regras::chaveDeBusca(f.IDtRS));
    if (estatistica || !f.IDtRS.isEmpty()) {
        if (f.razaoEscolhida) {
            if (f.matrizFilial && !propria) {
                if (!f.CMZ.isEmpty()) {
                    // the headquarters and its branches
                    CONDICAO(" AND (A.CMZ = ?", plataforma::regras::chaveDeBusca(f.CMZ));
                    CONDICAO(" OR A.CRS = ?)", plataforma::regras::chaveDeBusca(f.CMZ));
                }
            } else if (!f.CRS.isEmpty()) {
                CONDICAO(" AND A.CRS = ?", plataforma::regras::chaveDeBusca(f.CRS));
            }
        }
    }
    if (!f.NR_NFE.isEmpty()) CONDICAO(" AND A.NR_NFE = ?", plataforma::regras::chaveDeBusca(f.NR_NFE));
    if (!f.DT_NFE.isEmpty() && f.DT_NFE != QLatin1String("__/__/____")) {
        const QDate d = QDate::fromString(f.DT_NFE, QStringLiteral("dd/MM/yyyy"));
        CONDICAO(" AND A.DT_NFE = ?", d.isValid() ? Valor(d) : Valor());
    }
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND A.CODPROD = ?", plataforma::regras::chaveDeBusca(f.CODPROD));
    if (!f.cSetor.isEmpty()) CONDICAO(" AND P.cSetor = ?", plataforma::regras::chaveDeBusca(f.cSetor));
    if (!f.CCSP.isEmpty()) CONDICAO(" AND A.CCSP = ?", plataforma::regras::chaveDeBusca(f.CCSP));
    if (!f.CS.isEmpty())
        CONDICAO(estatistica ? " AND A.CS = ?"
                 : leitura == LeituraPendencias::Soma
                     ? " AND A.CCSP IN (SELECT K.cCSP FROM OSZTR_CONTA AS K WHERE K.CS = ?)"
                     : " AND K.CS = ?",
                 Valor(f.CS));
    if (!f.NR_OCC.isEmpty()) CONDICAO(" AND A.NR_OCC = ?", Valor(f.NR_OCC));
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS"))
        CONDICAO(" AND A.SIT_ITEM = ?", Valor(f.SIT_ITEM));
    if (!f.DM.isEmpty()) CONDICAO(" AND A.DM = ?", Valor(f.DM));
    if (leitura != LeituraPendencias::Soma) FILTRAR_POSICAO(f);
    if (!f.NR_OS.isEmpty()) CONDICAO(" AND A.NR_OS = ?", plataforma::regras::chaveDeBusca(f.NR_OS));
    if (!f.CTRL_INTERNO.isEmpty())
        CONDICAO(" AND B.CTRL_INTERNO = ?", Valor(CONTROLE_INTERNO_COMPLETO(f.CTRL_INTERNO)));
    if (!f.SERIAL_CLIENTE.isEmpty()) CONDICAO(" AND B.SERIAL_CLIENTE = ?", Valor(f.SERIAL_CLIENTE));
    if (!f.SERIE_PECA.isEmpty()) CONDICAO(" AND B.SERIE_PECA = ?", Valor(f.SERIE_PECA));
    if (!f.RMR.trimmed().isEmpty()) CONDICAO(" AND A.RMR = ?", plataforma::regras::chaveDeBusca(f.RMR));
}

// The filters of the own fiscal document, the equipment type and product class, and the exit-control
// protocol, after the others (both forms of the pending reports read them): each pending item is
// still taken once, whatever number of service registers its product or exit-control items its
// fiscal document has.
void FILTRAR_PENDENCIAS_SINTETICAS(const FiltroPendencia& f)
{
    // the own fiscal document typed: the items it took out, by the number the list shows under
    // "NF.SAIDA" (not the customer's note number, which has a filter of its own)
    if (!f.DOC_FISCAL.isEmpty())
        CONDICAO(" AND A.NR_FISCAL IN (SELECT F4.NR_FISCAL FROM fiscal_arqlf_nfe_proprio AS F4 WHERE F4.NR_DF = ?)",
                 plataforma::regras::chaveDeBusca(f.DOC_FISCAL));
    if (!f.EQP.isEmpty() || !f.CLPROD.isEmpty()) {
        // equipment type and product class of one and the same service register
        G_SQL += QLatin1String(" AND A.CODPROD IN (SELECT P2.CODPROD FROM sis_produto_servico AS P2 WHERE 1 = 1");
        if (!f.EQP.isEmpty()) CONDICAO(" AND P2.EQP = ?", plataforma::regras::chaveDeBusca(f.EQP));
        if (!f.CLPROD.isEmpty()) CONDICAO(" AND P2.CLPROD = ?", plataforma::regras::chaveDeBusca(f.CLPROD));
        G_SQL += QLatin1Char(')');
    }
    if (!f.NR_ERM.isEmpty())
        CONDICAO(
            " AND A.NR_FISCAL IN (SELECT B4.NR_FISCAL FROM derec_ctrls_arqpedido AS B4"
            " JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
            " JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM WHERE B7.NR_ERM = ?)",
            plataforma::regras::chaveDeBusca(f.NR_ERM));
}

}  // namespace

QString NOTA_ENTRADA(const Valor& numero, const Valor& data, bool soNumero)
{
    if (textoData(data).isEmpty()) return {};
    return soNumero ? numero9(numero) : numero9(numero) + QStringLiteral(" - ") + textoData(data);
}

QString NOTA_SAIDA(const Valor& numero, const Valor& data)
{
    return numero.ehNulo() ? QString() : numero9(numero) + QStringLiteral("-") + textoData(data);
}

QString TEXTO_TOTAL_PENDENCIAS(const ContagemPendencias& c)
{
    return QString::fromUtf8("Quantidade Total >> %1 Peça(s) em %2 Item(ns)").arg(c.pecas).arg(c.itens);
}

namespace {

// The item-by-item search's statement in G_SQL (it binds no value).
void MONTAR_PENDENCIAS_ANALITICAS(const FiltroPendencia& f, ListaPendencias lista)
{
    const bool inquerito = lista == ListaPendencias::Inquerito;
    G_SQL = QString::fromLatin1(SELECAO) + QLatin1String(inquerito ? SELECAO_REMESSAS : "") +
            QLatin1String(SELECAO_TABELAS) + QLatin1String(inquerito ? TABELAS_REMESSAS : "") +
            QStringLiteral(" WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    G_SQL += QLatin1String(inquerito ? tetoDoItem(f.cREL) : tetoDaPosicao(f.cREL));

    // the summed list's filters too: the two forms of a report count the same units
    FILTRAR_PENDENCIAS(f);
    FILTRAR_PENDENCIAS_SINTETICAS(f);

    static const std::map<QString, const char*> ORDEM{{"TEMPO", " Order by A.NR_OS"},
                                                      {"NOME", " Order by A.CRS"},
                                                      {"RAZÃO SOCIAL", " Order by R.RAZAO_SOCIAL, A.NR_OS"},
                                                      {"EMISSÃO", " Order by A.DT_EM"},
                                                      {"DT EMISSÃO", " Order by B.DT_EM, A.NR_OS"},
                                                      {"DT ENTRADA", " Order by A.DT_NFE, A.NR_OS"},
                                                      {"STATUS", " Order by B1.SPS, A.NR_OS"},
                                                      {"PRODUTO", " Order by P.NOME_PRODUTO"}};
    if (const auto o = ORDEM.find(f.ordem); o != ORDEM.end()) G_SQL += QString::fromUtf8(o->second);
}

// The units listed so far, by their key: a whole number (the item's key is one) in a table of its
// own, open addressed, one block however many units there are, freed at once with the list's
// reader (a set of a million and a half texts, one allocation each, took the window's thread
// 1.5 s to free as the long search's last row landed); a key of another kind in a set of texts.
class UnidadesVistas {
public:
    // Whether the key was not seen before (it is seen from now on).
    bool inserir(const Valor& chave)
    {
        if (chave.tipo() != Valor::Tipo::Inteiro) return textos_.insert(chave.texto()).second;
        const long long k = chave.inteiro();
        if (k == VAZIA) return std::exchange(vistaVazia_, true) == false;
        if ((usadas_ + 1) * 2 > tabela_.size()) crescer();
        for (size_t i = posicao(k);; i = (i + 1) & (tabela_.size() - 1)) {
            if (tabela_[i] == k) return false;
            if (tabela_[i] != VAZIA) continue;
            tabela_[i] = k;
            ++usadas_;
            return true;
        }
    }

private:
    static constexpr long long VAZIA = std::numeric_limits<long long>::min();
    size_t posicao(long long k) const
    {
        // the keys come in runs of neighbours: mixed so they spread over the table
        return static_cast<size_t>((static_cast<unsigned long long>(k) * 0x9E3779B97F4A7C15ULL) >> 20) &
               (tabela_.size() - 1);
    }
    void crescer()
    {
        std::vector<long long> velha(std::max<size_t>(1024, tabela_.size() * 2), VAZIA);
        velha.swap(tabela_);  // the new table in place, the old one to move from
        for (const long long k : velha) {
            if (k == VAZIA) continue;
            size_t i = posicao(k);
            while (tabela_[i] != VAZIA) i = (i + 1) & (tabela_.size() - 1);
            tabela_[i] = k;
        }
    }
    std::vector<long long> tabela_;
    size_t usadas_ = 0;
    bool vistaVazia_ = false;
    std::unordered_set<QString> textos_;
};

// The fields the list's cells are made of, read by their positions (found once per statement):
// each row's cells written in the grid's order into a list of texts or a grid row being made.
class CelulasPendencia {
public:
    CelulasPendencia(const FiltroPendencia& f, const QDate& hoje, ListaPendencias lista)
        : f_(f), hoje_(hoje), inquerito_(lista == ListaPendencias::Inquerito)
    {
    }
    void colunas(const plataforma::db::ColunasLidas& colunas)
    {
        const int lidos = inquerito_ ? CAMPOS : RMX_OS;  // the inquiry's own two fields
        for (int i = 0; i < lidos; ++i) p_[i] = colunas[NOMES[i]];
    }
    // Whether the row is a unit not listed yet, counted then: a unit is one line, the further rows
    // its joins give it (restrictions, exit-control items, remittances) are the same unit again.
    bool unidadeNova(const plataforma::db::LinhaLida& r)
    {
        if (!listados_.inserir(r.valor(p_[IDRNF]))) return false;
        ++contados_.itens;
        if (const Valor q = r.valor(p_[QTDE]); !q.ehNulo()) contados_.pecas += q.decimal().paraInteiro();
        return true;
    }
    ContagemPendencias contados() const { return contados_; }
    // The line as a typed row: its key, its unit and the entry documents it shows, with its cells.
    PendenciaAnalitica item(const plataforma::db::LinhaLida& r) const
    {
        PendenciaAnalitica i{r.texto(p_[IDRNF]), r.texto(p_[NR_OS]), r.texto(p_[PRNFE]), r.texto(p_[RMR]),
                             textoData(r.valor(p_[DT_NFE])), {}};
        i.celulas.reserve(32);
        escrever(r, i.celulas);
        return i;
    }
    template <class Celulas>
    void escrever(const plataforma::db::LinhaLida& r, Celulas& c) const
    {
        const auto t = [&](Campo k) { return r.texto(p_[k]); };
        const Valor dtEm = r.valor(p_[DT_EM]), dtFin = r.valor(p_[DT_FIN]), nrDf = r.valor(p_[NR_DF]);
        // the inquiry shows the order's shipment or internal transfer where the list shows its exit
        QString rmx;
        if (inquerito_) {
            const QString envio = t(RMX_OS);
            const QString rme = envio.isEmpty() ? t(RME_OS) : QString();
            rmx = !envio.isEmpty() ? QStringLiteral("RMX -> ") + envio
                  : !rme.isEmpty() ? QStringLiteral("RME -> ") + rme
                                   : QString();
        } else {
            rmx = t(RMX);
        }
        c << t(IDRNF) << t(NR_OS) << t(CODIGO) << t(NOME_PRODUTO) << t(PN_CLIENTE) << t(SERIE_PECA) << t(CTRL_INTERNO)
          << t(PRNFE) << t(RMR) << NOTA_ENTRADA(r.valor(p_[NR_NFE]), r.valor(p_[DT_NFE])) << t(RAZAO_SOCIAL) << t(CCSP)
          << t(DM) << t(SIT_ITEM) << t(OCC) << t(NOME_SETOR) << t(SSERV)
          << (dtEm.ehNulo() ? QString() : QString::number(dtEm.data().daysTo(hoje_))) << rmx << t(NR_FISCAL)
          << NOTA_SAIDA(nrDf, r.valor(p_[DT_DF])) << t(TIPO_CTRLS) << t(NR_CTRLS) << t(NR_ERM) << textoData(dtFin)
          << textoData(dtEm)
          << (dtEm.ehNulo() || dtFin.ehNulo() ? QString() : QString::number(dtEm.data().daysTo(dtFin.data())))
          << t(STATUS);
        if (inquerito_) return;
        c << QString() << QString();
        if (f_.detalhada) c << t(VEM_IBM) << t(NR_LACRE);
    }

private:
    enum Campo {
        IDRNF, NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, SERIE_PECA, CTRL_INTERNO, PRNFE, RMR, NR_NFE, DT_NFE,
        RAZAO_SOCIAL, CCSP, DM, SIT_ITEM, OCC, NOME_SETOR, SSERV, DT_EM, RMX, NR_FISCAL, NR_DF, DT_DF, TIPO_CTRLS,
        NR_CTRLS, NR_ERM, DT_FIN, STATUS, VEM_IBM, NR_LACRE, QTDE, RMX_OS, RME_OS, CAMPOS
    };
    static constexpr const char* NOMES[CAMPOS] = {
        "IDRNF", "NR_OS", "CODIGO", "NOME_PRODUTO", "PN_CLIENTE", "SERIE_PECA", "CTRL_INTERNO", "PRNFE", "RMR",
        "NR_NFE", "DT_NFE", "RAZAO_SOCIAL", "CCSP", "DM", "SIT_ITEM", "OCC", "NOME_SETOR", "SSERV", "DT_EM", "RMX",
        "NR_FISCAL", "NR_DF", "DT_DF", "TIPO_CTRLS", "NR_CTRLS", "NR_ERM", "DT_FIN", "STATUS", "VEM_IBM",
        "NR_LACRE", "QTDE", "RMX_OS", "RME_OS"};
    const FiltroPendencia& f_;
    const QDate hoje_;
    const bool inquerito_;
    int p_[CAMPOS] = {};
    UnidadesVistas listados_;
    ContagemPendencias contados_;
};

}  // namespace

std::vector<PendenciaAnalitica> CARREGAR_PENDENCIAS_ANALITICAS(const FiltroPendencia& f, const QDate& hoje,
                                                               ListaPendencias lista, ContagemPendencias* contagem)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    MONTAR_PENDENCIAS_ANALITICAS(f, lista);
    // the rows become the list's lines as they come: no recordset of the whole result is kept
    CelulasPendencia celulas(f, hoje, lista);
    std::vector<PendenciaAnalitica> linhas;
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES, [&](const plataforma::db::ColunasLidas& colunas) { celulas.colunas(colunas); },
        [&](const plataforma::db::LinhaLida& r) {
            if (celulas.unidadeNova(r)) linhas.push_back(celulas.item(r));
        });
    if (contagem) *contagem = celulas.contados();
    return linhas;
}

plataforma::db::FimLeitura LER_PENDENCIAS_ANALITICAS(const FiltroPendencia& f, const QDate& hoje,
                                                     ListaPendencias lista, const LotePendencias& lote,
                                                     ContagemPendencias* contagem)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    MONTAR_PENDENCIAS_ANALITICAS(f, lista);
    CelulasPendencia celulas(f, hoje, lista);
    plataforma::ui::MontagemLinha montagem;
    std::vector<plataforma::ui::LinhaGrade> linhas;
    const plataforma::db::FimLeitura fim = G_CONEXAO.lerAosPoucos(
        G_SQL, G_SQL_VALORES, [&](const plataforma::db::ColunasLidas& colunas) { celulas.colunas(colunas); },
        [&](const plataforma::db::LinhaLida& r) {
            if (!celulas.unidadeNova(r)) return;
            celulas.escrever(r, montagem);
            linhas.push_back(montagem.tirar());
        },
        [&] {
            lote(std::move(linhas));
            linhas.clear();
        });
    // what the rows given count, all of them or those read before a stop
    if (contagem) *contagem = celulas.contados();
    return fim;
}

// ---------------------------------------------------------------------------------------------
// Summed search

namespace {

// One grouping box with a column: the item's key it groups by (with the join the key needs),
// and the values it shows, in the grid's order, with the joins that bring them. The values are
// read once per group, from the group's key (%1 in them): the items are grouped on their keys
// first, and the names joined to the groups afterwards.
struct GrupoSintetico {
    // how the group's values become its cells: each value a cell of its own (a date "dd/mm/yyyy"),
    // or the incoming note's one cell, its number and date as the item list and the statistics
    // write it (number in nine digits, " - ", date; the number alone for a head office with its
    // branches; empty without a date)
    enum class Celula { Valores, Nota };
    bool Agrupamentos::*caixa;
    const char* chave;        // grouped expression, under the alias K<n>
    const char* juncaoChave;  // what the key needs joined to the item
    const char* valores;      // shown expressions, comma separated, under the aliases V<n>_<m>
    const char* juncaoNomes;  // what the values need joined to the group
    const char* agregado = "";  // an aggregate of the group's items, under the alias A<n> (%2 in `valores`)
    Celula celula = Celula::Valores;
};

// A name kept in a table of several rows per key is the least of them, as a group shows one.
const GrupoSintetico GRUPOS[] = {
    {&Agrupamentos::DATA, "B.DT_EM", "", "%1", ""},
    {&Agrupamentos::RAZAO, "A.CRS", "", "NULL,(SELECT MIN(R.RAZAO_SOCIAL) FROM sis_rs_cliente AS R WHERE R.CRS=%1)",
     ""},
    {&Agrupamentos::PRODUTO, "A.CODPROD", "",
     "NP.CODIGO,NP.NOME_PRODUTO,(SELECT MIN(P1.PN_CLIENTE) FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD=%1)",
     " LEFT JOIN sis_produto AS NP ON NP.CODPROD=%1"},
    {&Agrupamentos::EQP, "P2.EQP",
     " LEFT JOIN (SELECT CODPROD, MIN(EQP) AS EQP FROM sis_produto_servico GROUP BY CODPROD) AS P2"
     " ON P2.CODPROD=A.CODPROD",
     "P3.NOME_EQP", " LEFT JOIN sis_produto_servico_eqp AS P3 ON P3.EQP=%1"},
    // the note's number groups; its date is the least of the group's items, as a name is
    {&Agrupamentos::NOTA, "A.NR_NFE", "", "%1,%2", "", "MIN(A.DT_NFE)", GrupoSintetico::Celula::Nota},
    {&Agrupamentos::CCSP, "A.CCSP", "", "(SELECT MIN(NK.NOME_CCSP) FROM OSZTR_CONTA AS NK WHERE NK.cCSP=%1)", ""},
    {&Agrupamentos::SETOR, "P.cSetor", "",
     "(SELECT MIN(S.NOME_SETOR) FROM sis_rs_empresa_diretoria_depto_setor AS S WHERE S.cSetor=%1)", ""},
    {&Agrupamentos::SITITEM, "A.SIT_ITEM", "", "%1", ""},
    {&Agrupamentos::STATUS, "A.SPS", "", "Z.STATUS", " LEFT JOIN ztr_status AS Z ON Z.SPS=%1"},
};

// The values of a box split at the commas outside parentheses.
QStringList valoresDoGrupo(const char* valores)
{
    QStringList r;
    QString atual;
    int nivel = 0;
    for (const QChar c : QString::fromLatin1(valores)) {
        if (c == QLatin1Char(',') && nivel == 0) {
            r << atual;
            atual.clear();
            continue;
        }
        if (c == QLatin1Char('(')) ++nivel;
        if (c == QLatin1Char(')')) --nivel;
        atual += c;
    }
    r << atual;
    return r;
}

}  // namespace

PendenciasSinteticas CARREGAR_PENDENCIAS_SINTETICAS(const FiltroPendencia& f, const Agrupamentos& a)
{
    // the pending items counted and summed by the keys, then the groups' names joined
    QString interno = QStringLiteral("SELECT COUNT(*) AS ITENS, SUM(A.QTDE) AS QTDp");
    QString juncoesChaves, juncoesNomes, chaves, grupos;
    QString externo = QStringLiteral("SELECT G.ITENS, G.QTDp");
    // each ticked group's shown values, with how they become its cells
    std::vector<std::pair<GrupoSintetico::Celula, QStringList>> valores;
    int n = 0;
    for (const GrupoSintetico& g : GRUPOS) {
        if (!(a.*g.caixa)) continue;
        const QString k = QStringLiteral("K%1").arg(n);
        const QString daChave = QStringLiteral("G.") + k;
        interno += QStringLiteral(", %1 AS %2").arg(QLatin1String(g.chave), k);
        if (*g.agregado) interno += QStringLiteral(", %1 AS A%2").arg(QLatin1String(g.agregado)).arg(n);
        chaves += (chaves.isEmpty() ? QString() : QStringLiteral(",")) + k;
        grupos += (grupos.isEmpty() ? QString() : QStringLiteral(",")) + daChave;
        valores.push_back({g.celula, {}});
        int m = 0;
        for (QString v : valoresDoGrupo(g.valores)) {
            const QString alias = QStringLiteral("V%1_%2").arg(n).arg(m++);
            v.replace(QLatin1String("%1"), daChave).replace(QLatin1String("%2"), QStringLiteral("G.A%1").arg(n));
            externo += QStringLiteral(", %1 AS %2").arg(v, alias);
            valores.back().second << alias;
        }
        juncoesChaves += QLatin1String(g.juncaoChave);
        juncoesNomes += QString::fromLatin1(g.juncaoNomes).replace(QLatin1String("%1"), daChave);
        ++n;
    }
    // the position's ceiling and filters apart: an order may hold more than one position row, and
    // an item counts once whatever number of them meets the conditions
    G_SQL = QLatin1String(tetoDaPosicao(f.cREL));
    G_SQL_VALORES.clear();
    FILTRAR_POSICAO(f);
    const QString posicao = G_SQL;
    const auto valoresPosicao = G_SQL_VALORES;

    G_SQL = QStringLiteral(" WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    FILTRAR_PENDENCIAS(f, LeituraPendencias::Soma);
    FILTRAR_PENDENCIAS_SINTETICAS(f);
    // the item's order and product joined only when a key or a filter reads them: each is one row
    // of its key, as the service register's grouped equipment is, so an item stays one row
    const QString usadas = interno + juncoesChaves + G_SQL;
    QString juncoes;
    const std::pair<const char*, const char*> JUNCOES[] = {
        {R"(\bB\.)", " LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"},
        {R"(\bP\.)", " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"}};
    for (const auto& [alias, juncao] : JUNCOES)
        if (usadas.contains(QRegularExpression(QLatin1String(alias)))) juncoes += QLatin1String(juncao);
    if (!posicao.isEmpty()) {
        // the item kept when a position of its order meets them: the server reads the positions
        // once into a keyed table for a sum of every item, and looks up those of the items a
        // narrower sum keeps (or reads the items of the positions its filters keep)
        G_SQL += QStringLiteral(" AND EXISTS (SELECT 1 FROM os_arquivo_posicao AS B1 WHERE B1.NR_OS=A.NR_OS") +
                 posicao + QLatin1Char(')');
        G_SQL_VALORES.insert(G_SQL_VALORES.end(), valoresPosicao.begin(), valoresPosicao.end());
    }
    G_SQL = interno + QStringLiteral(" FROM fiscal_lfrelretorno AS A") + juncoes + juncoesChaves + G_SQL;
    if (!chaves.isEmpty()) G_SQL += QStringLiteral(" GROUP BY ") + chaves;
    G_SQL = externo + QStringLiteral(" FROM (") + G_SQL + QStringLiteral(") AS G") + juncoesNomes;
    if (!grupos.isEmpty()) G_SQL += QStringLiteral(" ORDER BY ") + grupos;

    // the groups become the grid's rows as they come, their fields read by position
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    PendenciasSinteticas p;
    int itens = 0, qtde = 0;
    std::vector<std::pair<GrupoSintetico::Celula, std::vector<int>>> colunas;
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES,
        [&](const plataforma::db::ColunasLidas& c) {
            itens = c["ITENS"];
            qtde = c["QTDp"];
            for (const auto& [celula, aliases] : valores) {
                colunas.push_back({celula, {}});
                for (const QString& v : aliases) colunas.back().second.push_back(c[v]);
            }
        },
        [&](const plataforma::db::LinhaLida& r) {
            const Valor n = r.valor(itens);
            if (n.decimal().zero()) return;  // nothing matched a statement without groups
            p.itens += n.decimal().paraInteiro();
            QStringList c;
            c << QString::number(static_cast<long long>(p.linhas.size()) + 1);
            const Valor q = r.valor(qtde);
            if (q.ehNulo()) {
                c << QString();
            } else {
                const long long inteiro = q.decimal().paraInteiro();
                p.total += inteiro;
                c << QString::number(inteiro);
            }
            for (const auto& [celula, indices] : colunas) {
                if (celula == GrupoSintetico::Celula::Nota) {
                    c << NOTA_ENTRADA(r.valor(indices[0]), r.valor(indices[1]), f.matrizFilial);
                    continue;
                }
                for (const int i : indices) {
                    const Valor x = r.valor(i);
                    c << (x.tipo() == Valor::Tipo::Data ? textoData(x) : x.texto());
                }
            }
            p.linhas.push_back({c[0], c[1], std::move(c)});
        });
    return p;
}

// ---------------------------------------------------------------------------------------------
// Pending statistics

int GRAVAR_ZXTEMP_RELDEREC(const FiltroPendencia& f, const Agrupamentos& a, const QString& computador)
{
    std::vector<ItemEstatistica> itens;
    // each pending item once, with one customer part number of its product
    G_SQL = QStringLiteral(
        "SELECT DISTINCT A.IDRNF, A.CODPROD, A.CRS, A.NR_NFE, A.DT_NFE, A.CCSP, A.SIT_ITEM, A.DT_EM AS DT_ITEM,"
        " P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, R.RAZAO_SOCIAL, R.FANTASIA, F.UF, B1.SPS AS SSERV"
        " FROM fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN (SELECT CODPROD, MIN(PN_CLIENTE) AS PN_CLIENTE FROM sis_produto_pncliente GROUP BY CODPROD) AS "
        "P1"
        " ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN (SELECT CRS, MIN(RAZAO_SOCIAL) AS RAZAO_SOCIAL, MIN(FANTASIA) AS FANTASIA, MIN(IDcep) AS IDcep"
        " FROM sis_rs_cliente GROUP BY CRS) AS R ON R.CRS=A.CRS"
        // the state of the party's address: postcode, district, city, state
        " LEFT JOIN ZTR_CEP AS C ON C.IDcep=R.IDcep LEFT JOIN ZTR_BAIRRO AS Br ON Br.cBAIRRO=C.cBAIRRO"
        " LEFT JOIN ZTR_CIDADE AS SC ON SC.cMun=Br.cMun LEFT JOIN ZTR_UF AS F ON F.cUF=SC.cUF"
        " WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    G_SQL += QLatin1String(tetoDoItem(f.cREL));
    FILTRAR_PENDENCIAS(f, LeituraPendencias::Estatistica);
    static const std::map<QString, const char*> ORDEM{{"NOME", " ORDER BY A.CRS, A.IDRNF"},
                                                      {"EMISSÃO", " ORDER BY DT_ITEM, A.IDRNF"},
                                                      {"PRODUTO", " ORDER BY P.NOME_PRODUTO, A.IDRNF"},
                                                      {"STATUS", " ORDER BY A.SPS, A.IDRNF"}};
    const auto o = ORDEM.find(f.ordem);
    G_SQL += o != ORDEM.end() ? QString::fromUtf8(o->second) : QStringLiteral(" ORDER BY A.IDRNF");

    const ChavesEstatistica chaves{a.PRODUTO, a.NOTA, a.RAZAO, a.CCSP, a.SITITEM, a.SETOR, a.STATUS};
    for (Recordset r = services::consultarMeridano(G_SQL, G_SQL_VALORES); !r.eof(); r.moveNext())
        itens.push_back(ITEM_ESTATISTICA(r, chaves, f.matrizFilial));
    return GRAVAR_GRUPOS_ZXTEMP_RELDEREC(itens, computador);
}

ItemEstatistica ITEM_ESTATISTICA(const Recordset& r, const ChavesEstatistica& chaves, bool matrizFilial)
{
    const std::pair<bool, const char*> CHAVES[] = {
        {chaves.PRODUTO, "CODPROD"},  {chaves.NOTA, "NR_NFE"},  {chaves.RAZAO, "CRS"},   {chaves.CCSP, "CCSP"},
        {chaves.SITITEM, "SIT_ITEM"}, {chaves.SETOR, "cSetor"}, {chaves.STATUS, "SSERV"}};
    ItemEstatistica item;
    for (auto [marcada, campo] : CHAVES)
        if (marcada) item.chave.push_back(r[QLatin1String(campo)]);
    item.linha = {r["CODPROD"],      matrizFilial ? r["FANTASIA"] : r["RAZAO_SOCIAL"],
                  r["CRS"],          r["PN_CLIENTE"],
                  r["NOME_PRODUTO"], r["NR_NFE"],
                  r["DT_NFE"],       r["CCSP"],
                  r["SIT_ITEM"],     r["cSetor"],
                  r["SSERV"],        r["UF"]};
    return item;
}

int GRAVAR_GRUPOS_ZXTEMP_RELDEREC(const std::vector<ItemEstatistica>& itens, const QString& computador)
{
    // the groups in memory, in order of first appearance; a Null key part stands apart from any value
    struct Grupo {
        const LinhaZxtemp* linha;
        int quantidade = 0;
    };
    std::vector<Grupo> grupos;
    std::map<QStringList, std::size_t> indice;
    for (const ItemEstatistica& item : itens) {
        QStringList chave;
        for (const Valor& v : item.chave) chave << (v.ehNulo() ? QStringLiteral("N") : QStringLiteral("V") + v.texto());
        const auto [i, nova] = indice.emplace(chave, grupos.size());
        if (nova) grupos.push_back({&item.linha});
        ++grupos[i->second].quantidade;
    }

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    plataforma::db::UnidadeTrabalho unidade;
    G_SQL = QStringLiteral("DELETE FROM zxtemp_relderec WHERE COMPUTADOR = ?");
    G_CONEXAO.executar(G_SQL, {computador});
    G_SQL = QStringLiteral(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, NOME_PRODUTO, "
        "NR_NFE, DT_NFE, CCSP, SIT_ITEM, cSetor, SPS, UF, QTDE, SIT_REG, COMPUTADOR) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', ?)");
    int item = 0;
    for (const Grupo& g : grupos) {
        const LinhaZxtemp& l = *g.linha;
        G_CONEXAO.executar(
            G_SQL, {Valor(++item), l.CODPROD, l.RAZAO_SOCIAL, l.cRS, l.PN_CLIENTE, l.NOME_PRODUTO, l.NR_NFE, l.DT_NFE,
                    l.CCSP, l.SIT_ITEM, l.cSetor, l.SPS, l.UF, Valor(g.quantidade), Valor(computador)});
    }
    unidade.commit();
    return item;
}

namespace {

bool comProduto(const QString& chave)
{
    return chave.left(8) == QLatin1String("+PRODUTO") || chave == QLatin1String("+NOTA+CCSP");
}

// The key's columns from the sixth on.
std::vector<const char*> colunasDaChave(const QString& chave, bool matrizFilial)
{
    static const std::map<QString, std::vector<const char*>> T{
        {"+PRODUTO", {}},
        {"+PRODUTO+STATUS", {"STATUS DO PROCESSO"}},
        {"+PRODUTO+NOTA+STATUS", {"STATUS DO PROCESSO", "NOTA ENTRADA"}},
        {"+PRODUTO+NOTA+CCSP+STATUS", {"STATUS DO PROCESSO", "NOTA ENTRADA", "CCSP"}},
        {"+PRODUTO+SITITEM", {"SITUAÇÃO DO ITEM"}},
        {"+PRODUTO+SETOR+SITITEM", {"SETOR", "SITUAÇÃO DO ITEM"}},
        {"+PRODUTO+SETOR+SITITEM+CCSP", {"SETOR", "SITUAÇÃO DO ITEM", "CCSP"}},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", {"SETOR", "SITUAÇÃO DO ITEM", "CCSP", "STATUS DO PROCESSO"}},
        {"+PRODUTO+NOTA+SETOR+CCSP+STATUS", {"NOTA ENTRADA", "SETOR", "CCSP", "STATUS DO PROCESSO"}},
        {"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS",
         {"NOTA ENTRADA", "SETOR", "SITUAÇÃO DO ITEM", "CCSP", "STATUS DO PROCESSO"}},
        {"+NOTA+CCSP", {"NOTA ENTRADA", "SETOR", ""}}};
    if (chave == QLatin1String("+PRODUTO+NOTA"))
        return matrizFilial ? std::vector<const char*>{"NOTA ENTRADA", "UF", "FILIAL"}
                            : std::vector<const char*>{"NOTA ENTRADA"};
    const auto i = T.find(chave);
    if (i != T.end()) return i->second;
    return {"", "", "", "", ""};  // ten columns, the others without heading
}

}  // namespace

std::vector<ColunaPendencia> COLUNAS_ESTATISTICA(const QString& chave, bool matrizFilial, ListaPendencias lista)
{
    static const std::map<QString, ColunaPendencia> ATRIBUTOS{{"STATUS DO PROCESSO", {"STATUS DO PROCESSO", 10000, 1}},
                                                              {"NOTA ENTRADA", {"NOTA ENTRADA", 2000, 4}},
                                                              {"CCSP", {"CCSP", 700, 4}},
                                                              {"UF", {"UF", 800, 4}},
                                                              {"FILIAL", {"FILIAL", 3000, 4}},
                                                              {"SETOR", {"SETOR", 900, 4}},
                                                              {"SITUAÇÃO DO ITEM", {"SITUAÇÃO DO ITEM", 1800, 4}}};
    std::vector<ColunaPendencia> c = {{"ITEM", 900, 4}, {"QTDE", 1000, 4}};
    if (!comProduto(chave)) {
        if (lista == ListaPendencias::Inquerito) {
            // the party's and the status's own columns
            if (chave.contains(QLatin1String("+RAZAO"))) {
                c.push_back({"UF", 800, 4});
                c.push_back({"RAZÃO SOCIAL", 3000, 4});
            }
            if (chave.contains(QLatin1String("+STATUS"))) c.push_back({"STATUS DO PROCESSO", 10000, 1});
            return c;
        }
        c.insert(c.end(), 8, ColunaPendencia{"", 1000, 4});
        return c;
    }
    c.push_back({"CODIGO", 1000, 1});
    c.push_back({"DESCRICAO PRODUTO", 8000, 1});
    c.push_back({"PN CLIENTE", 1500, 1});
    for (const char* t : colunasDaChave(chave, matrizFilial)) {
        const auto a = ATRIBUTOS.find(QString::fromUtf8(t));
        c.push_back(a != ATRIBUTOS.end() ? a->second : ColunaPendencia{"", 1000, 4});
    }
    return c;
}

Estatistica LER_ZXTEMP_RELDEREC(const QString& computador, const QString& ordem, const QString& chave,
                                bool matrizFilial, ListaPendencias lista)
{
    G_SQL = QStringLiteral(
        "SELECT A.QTDE,A.ITEM,A.CRS,A.NR_NFE,A.DT_NFE,A.CCSP,A.RAZAO_SOCIAL,A.SIT_ITEM,A.UF,A.SPS,"
        "P.CODIGO,P.NOME_PRODUTO,P1.PN_CLIENTE,S.NOME_SETOR,Z.STATUS"
        " FROM zxtemp_relderec AS A LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN (SELECT CODPROD, MIN(PN_CLIENTE) AS PN_CLIENTE FROM sis_produto_pncliente GROUP BY CODPROD) AS P1"
        " ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=A.cSetor"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SPS"
        " WHERE A.SIT_REG ='E' AND A.COMPUTADOR = ?");
    static const std::map<QString, const char*> ORDEM{{"TEMPO", " ORDER BY A.ITEM"},
                                                      {"NOME", " ORDER BY A.CRS, A.ITEM"},
                                                      {"PRODUTO", " ORDER BY P.NOME_PRODUTO, A.ITEM"},
                                                      {"STATUS", " ORDER BY A.SPS, A.ITEM"}};
    const auto o = ORDEM.find(ordem);
    G_SQL += o != ORDEM.end() ? QString::fromLatin1(o->second) : QStringLiteral(" ORDER BY A.ITEM");
    Recordset r = services::consultarMeridano(G_SQL, {computador});

    const std::vector<ColunaPendencia> colunas = COLUNAS_ESTATISTICA(chave, matrizFilial, lista);
    const bool proprias = lista == ListaPendencias::Inquerito && !comProduto(chave);
    const bool soNumero = chave == QLatin1String("+PRODUTO+NOTA") && matrizFilial;
    Estatistica e;
    for (; !r.eof(); r.moveNext()) {
        QStringList c;
        const auto t = [&](const char* campo) { return r[QLatin1String(campo)].texto(); };
        c << t("ITEM");
        if (r["QTDE"].ehNulo()) {
            c << QString();
        } else {
            const long long q = r["QTDE"].decimal().paraInteiro();
            e.total += q;
            c << QString::number(q);
        }
        if (!comProduto(chave) && !proprias) {
            while (c.size() < static_cast<int>(colunas.size())) c << QString();
            c[6] = t("RAZAO_SOCIAL");
        } else {
            if (!proprias) c << t("CODIGO") << t("NOME_PRODUTO") << t("PN_CLIENTE");
            for (std::size_t i = c.size(); i < colunas.size(); ++i) {
                const QString titulo = QString::fromUtf8(colunas[i].titulo);
                if (titulo == QLatin1String("STATUS DO PROCESSO")) c << t("STATUS");
                else if (titulo == QLatin1String("NOTA ENTRADA")) c << NOTA_ENTRADA(r["NR_NFE"], r["DT_NFE"], soNumero);
                else if (titulo == QLatin1String("CCSP")) c << t("CCSP");
                else if (titulo == QLatin1String("UF")) c << t("UF");
                else if (titulo == QLatin1String("FILIAL") || titulo == QString::fromUtf8("RAZÃO SOCIAL"))
                    c << t("RAZAO_SOCIAL");
                else if (titulo == QLatin1String("SETOR")) c << t("NOME_SETOR");
                else if (titulo == QString::fromUtf8("SITUAÇÃO DO ITEM")) c << t("SIT_ITEM");
                else c << QString();
            }
        }
        e.linhas.push_back({c[0], c[1], std::move(c)});
    }
    return e;
}

}  // namespace receiving
