/*
 * Reads everything the order consultation shows, with SELECT statements run through
 * consultarMeridano and their values bound as parameters. A search by list key or by 52S label
 * yields order numbers, and such a number is then the argument of the section readers and grid
 * loaders. The section readers hand back an open Recordset sorted so that the preferred record
 * comes first, while the grid loaders lay out their columns, write the rows and answer how many
 * there are. The budget reader is the exception in its key: it needs the NR_CTRLEPF found by
 * CARREGAR_OS_CTRLEPF. No state is kept between calls.
 */
#include "consulta_os.h"
#include "consulta_os_leitura.h"

#include "services/colunas_equipamento.h"
#include "services/meridano.h"

#include "service/comum/colunas_os.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/grades_os.h"
#include "services/portoes.h"

using namespace plataforma;
using plataforma::db::Recordset;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace service::consulta {

namespace {

QString celula(const Valor& v)
{
    // A database null becomes an empty cell, so the callers can pass columns of left joins without
    // testing them first.
    return v.ehNulo() ? QString() : v.texto();
}

QString mascarado(const Valor& v, const QString& mascara)
{
    // The mask is applied to the raw text of the value, and a null is kept blank so that it
    // doesn't turn into a masked zero.
    return v.ehNulo() ? QString() : texto::formatarTexto(v.textoBruto(), mascara);
}

// Lays the columns out on a grid of `colunas` columns and one header row.
void layout(ModeloGrade& g, std::span<const grade::Coluna> colunas)
{
    // The column count comes from the table itself, so adding a caption widens the grid. The cells
    // written by the loader must then be extended in the same order.
    grade::iniciarLayout(g, static_cast<int>(colunas.size()));
    grade::disporColunas(g, colunas, false);
}

// The same, as the layout step of a loader: a failure in it is reported under the layout's own
// code and name, not the loader's.
void layout(ModeloGrade& g, std::span<const grade::Coluna> colunas, const char* codigo, const char* procedimento)
{
    plataforma::passoComCodigo(codigo, procedimento, [&] { layout(g, colunas); });
}

// Writes one row per record with `escrever`, from row 1; answers the rows written.
template <class F>
int encherLinhas(ModeloGrade& g, Recordset& rs, F escrever)
{
    // Row 0 holds the captions, so record n goes to row n + 1 and needs n + 2 rows. With three
    // records the grid grows to 2, 3 and 4 rows, the data lands in rows 1 to 3 and the answer is
    // 3. Without records setRows isn't called and the grid stays as the layout left it.
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        g.setRows(n + 2);
        // The callback gets the grid row first and the zero-based record index second. It must
        // only read the current record, since this loop does the moveNext.
        escrever(n + 1, n);
        ++n;
    }
    return n;
}

}  // namespace

QString LINHA_ETAPA(const Valor& nome, const Valor& data, const Valor& hora, const QString& sep1, const QString& sep2)
{
    // Both separators are written even when the name or the time is null, so the caller's fixed
    // text stays in place. The time is tested for null before it is converted, because only a real
    // time can be formatted.
    return celula(nome) + sep1 + services::portoes::textoData(data) + sep2 +
           (hora.ehNulo() ? QString() : hora.hora().toString(QStringLiteral("HH:mm:ss")));
}

// ---------------------------------------------------------------------------------------------
// The list of orders

std::vector<LinhaListaOs> LER_LISTA_OS(const FiltroLista& filtro, const QDate& HOJE)
{
    std::vector<LinhaListaOs> linhas;
    QString condicao;
    // The typed text is the default parameter, used as it stands for the two serial searches. The
    // control number and the order number replace it below.
    Valor valor(filtro.valor);
    switch (filtro.chave) {
        case ChaveLista::SERIAL_CLIENTE:
            condicao = QStringLiteral("A.SERIAL_CLIENTE = ?");
            break;
        case ChaveLista::CONTROLE_INTERNO:
            condicao = QStringLiteral("A.CTRL_INTERNO = ?");
            // The comparison in the query is an exact one, so the typed control number is first
            // brought to the P000000 form.
            valor = Valor(texto::formatarTexto(filtro.valor, QStringLiteral("P000000")));
            break;
        case ChaveLista::SERIE:
            condicao = QStringLiteral("A.SERIE_PECA = ?");
            break;
        case ChaveLista::ORDEM: {
            const auto nr = plataforma::regras::inteiro(filtro.valor);
            // A text that isn't an integer can't match an order number, so the empty list is
            // answered without running the query.
            if (!nr) return linhas;
            condicao = QStringLiteral("A.NR_OS = ?");
            valor = Valor(*nr);
            break;
        }
    }
    // The left joins keep an order that has no fiscal return, invoice or dispatch yet. They also
    // multiply it: an order with two customer part numbers and two return records comes out as
    // four lines, kept together by the ORDER BY. Only the fixed condition texts are put into the
    // SQL by arg; the searched value goes in as the parameter. With pendentes set only SIT_REG 'E'
    // is listed, otherwise whatever is not 'X'.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, P.CODIGO, P.NOME_PRODUTO, J.PN_CLIENTE, F.IDtRS, C1.RAZAO_SOCIAL, A.CCSP, A.SERIE_PECA, "
            "A.CTRL_INTERNO, A.SERIAL_CLIENTE, A.SIT_ITEM, A.RMR, F.NR_NFE, F.DT_NFE, A.DT_EM, N1.OCC, N2.RMX, "
            "F.NR_FISCAL, N.NR_DF, N.DT_DF, B6.TIPO_CTRLS, B4.NR_CTRLS, B7.NR_ERM, B7.DT_FIN, Z.STATUS "
            "FROM OS AS A "
            "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_lfrelretorno AS F ON F.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_arqlf_nfe_proprio AS N ON N.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN fin_occ AS N1 ON N1.NR_OCC = F.NR_OCC "
            "LEFT JOIN fiscal_arqlf_arqsaida AS N2 ON N2.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
            "LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS "
            "LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM "
            "LEFT JOIN sis_rs_cliente AS C1 ON C1.CRS = F.CRS "
            "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = B.SPS "
            "WHERE %1 AND %2 ORDER BY A.NR_OS, J.PN_CLIENTE, F.NR_FISCAL, B4.NR_CTRLS")
            .arg(filtro.pendentes ? QStringLiteral("A.SIT_REG = 'E'") : QStringLiteral("A.SIT_REG <> 'X'"), condicao),
        {valor});
    for (; !rs.eof(); rs.moveNext()) {
        // The day count is optional; when there is none its cell is left blank instead of showing
        // 0.
        const auto dias = services::portoes::diasDesde(rs["DT_EM"], HOJE);
        // Null leaves the cell blank, 10 reads EMPRESA and any other value reads CLIENTE. The null
        // test must come first, or an order without a return record would be shown as CLIENTE.
        const Valor& tipo = rs["IDtRS"];
        // The cells are identified by position alone, so a new one in the middle shifts those
        // after it for whoever displays the list. The first is a running line number starting at
        // 1, not an order number; it counts lines, including the repeated ones of the same order.
        const QStringList celulas = {
            QString::number(linhas.size() + 1),
            celula(rs["NR_OS"]),
            celula(rs["CODIGO"]),
            celula(rs["NOME_PRODUTO"]),
            celula(rs["PN_CLIENTE"]),
            tipo.ehNulo() ? QString() : (tipo.inteiro() == 10 ? QStringLiteral("EMPRESA") : QStringLiteral("CLIENTE")),
            celula(rs["RAZAO_SOCIAL"]),
            celula(rs["CCSP"]),
            celula(rs["SERIE_PECA"]),
            celula(rs["CTRL_INTERNO"]),
            celula(rs["SERIAL_CLIENTE"]),
            celula(rs["SIT_ITEM"]),
            celula(rs["RMR"]),
            mascarado(rs["NR_NFE"], QStringLiteral("000000000")),
            services::portoes::textoData(rs["DT_NFE"]),
            dias ? QString::number(*dias) : QString(),
            services::portoes::textoData(rs["DT_EM"]),
            celula(rs["OCC"]),
            celula(rs["RMX"]),
            celula(rs["NR_FISCAL"]),
            mascarado(rs["NR_DF"], QStringLiteral("000000000")),
            services::portoes::textoData(rs["DT_DF"]),
            celula(rs["TIPO_CTRLS"]),
            celula(rs["NR_CTRLS"]),
            celula(rs["NR_ERM"]),
            services::portoes::textoData(rs["DT_FIN"]),
            celula(rs["STATUS"]),
        };
        // The order number is also kept apart from the cells, so a line can be opened without
        // knowing which column shows it.
        linhas.push_back({celulas, celula(rs["NR_OS"])});
    }
    return linhas;
}

std::optional<long long> BUSCAR_OS_52S_ENTRADA(const QString& IBM_52S)
{
    // Joining the label table on the left has no effect on unlabelled forms, because the condition
    // on B.IBM_52S removes them. Among the forms that carry the label, those with SIT_REG 'E' come
    // first and then the highest NRFE.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT A.NR_OS FROM os_fichaentrada AS A "
                                                   "LEFT JOIN os_fichaentrada_ibm AS B ON B.NRFE = A.NRFE "
                                                   "WHERE A.SIT_REG <> 'X' AND B.IBM_52S = ? "
                                                   "ORDER BY A.SIT_REG = 'E' DESC, A.NRFE DESC"),
                                    {IBM_52S});
    // Only the first form counts. If it has no order yet the answer is nullopt, the same as for a
    // label that isn't found.
    if (rs.eof() || rs["NR_OS"].ehNulo()) return std::nullopt;
    return rs["NR_OS"].inteiro();
}

// ---------------------------------------------------------------------------------------------
// The order and its sections

Recordset CARREGAR_OS_CONSULTA(long long NR_OS)
{
    // One record comes back per combination of joined rows, and the caller is meant to use the
    // first: the sort puts 'E' records ahead of others (the comparison yields 1 or 0) and then the
    // highest number. The order itself isn't filtered by SIT_REG, so the result is empty only when
    // NR_OS doesn't exist. The aliases D, D1, F, J, K, L, P, U and Z are not declared here but
    // come from JUNCOES_CONTA_PRODUTO; renaming one there breaks this SELECT.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, A.CUS, A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B1.SITUACAO AS SITPROD, "
            "B2.SITUACAO AS SITOS, B4.PN_DIVERGE, EF.NR_NFE, EF.DT_NFE, EF.CRS, EF.CMZ, C1.RAZAO_SOCIAL, "
            "C1A.IBM, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, "
            "") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("K.EQP")) + QStringLiteral(" AS EQP, J.PN_CLIENTE, L.PARTN, U.NOME AS USUARIO_OS, Z.STATUS AS STATUS_MERIDANO "
            "FROM OS AS A "
            "LEFT JOIN os_fichaentrada AS A1 ON A1.NR_OS = A.NR_OS "
            "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN osztr_sitproduto AS B1 ON B1.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos AS B2 ON B2.SIT_OS = B.SIT_OS "
            "LEFT JOIN os_arquivo_restricao AS B4 ON B4.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_lfrelretorno AS EF ON EF.NR_OS = A.NR_OS "
            "LEFT JOIN sis_rs_cliente AS C1 ON C1.CRS = EF.CRS "
            "LEFT JOIN sis_rs_cliente_especifico_ibm AS C1A ON C1A.CRS = EF.CRS ") +
            colunas::JUNCOES_CONTA_PRODUTO +
            QStringLiteral("WHERE A.NR_OS = ? "
                           "ORDER BY A1.SIT_REG = 'E' DESC, A1.NRFE DESC, B.SIT_REG = 'E' DESC, B4.SIT_REG = 'E' DESC, "
                           "B4.RSTR DESC, EF.SIT_REG = 'E' DESC, EF.NR_FISCAL DESC, D.SIT_REG = 'E' DESC, "
                           "D1.SIT_REG = 'E' DESC, J.PN_CLIENTE"),
        {NR_OS});
}

Recordset CARREGAR_OS_DETALHE(long long NR_OS)
{
    // This query starts from the fiscal return and not from OS, so an order without a return gives
    // an empty result rather than a record of nulls; test eof before reading. With several returns
    // the first record belongs to the one with SIT_REG 'E' and the highest NR_FISCAL, and then to
    // its highest ITEM.
    return services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, A.NR_OCC, A.RMR, B.OCC, B1.ITEM, C.LSTR, C.SPGIBM, C.CP_IBM, D.PS_IBM "
                       "FROM fiscal_lfrelretorno AS A "
                       "LEFT JOIN fin_occ AS B ON B.NR_OCC = A.NR_OCC "
                       "LEFT JOIN fin_occ_arqpedido_detalhe AS B1 ON B1.NR_OS = A.NR_OS "
                       "LEFT JOIN derec_ibm_lstr AS C ON C.RMR = A.RMR "
                       "LEFT JOIN ibm_processos AS D ON D.CP_IBM = C.CP_IBM "
                       "WHERE A.NR_OS = ? "
                       "ORDER BY A.SIT_REG = 'E' DESC, A.NR_FISCAL DESC, B1.SIT_REG = 'E' DESC, B1.ITEM DESC"),
        {NR_OS});
}

Recordset CARREGAR_OS_LABORATORIO(long long NR_OS)
{
    // Unlike the main order query, this one requires the order itself to have SIT_REG 'E'. For
    // such an order a record comes back even if no service was registered, with the service
    // columns null. The technician's name is taken from CF_TEC of the position table and not from
    // the service record, so it can be present while the rest is empty.
    return services::consultarMeridano(
        QStringLiteral("SELECT G.TDA, G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G.CTR, G1.NOME_STS, "
                       "G2.NOME_CTR, U1.NOME AS TECNICO, V.OSVDA "
                       "FROM OS AS A "
                       "LEFT JOIN OS_ARQUIVO_SERVICO AS G ON G.NR_OS = A.NR_OS "
                       "LEFT JOIN osztr_sts AS G1 ON G1.STS = G.STS "
                       "LEFT JOIN osztr_solucaotecnica AS G2 ON G2.CTR = G.CTR "
                       "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
                       "LEFT JOIN sis_srs_usuario AS U1 ON U1.CUS = B.CF_TEC "
                       "LEFT JOIN OSVDA AS V ON V.NR_OS = A.NR_OS "
                       "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
                       "ORDER BY G.SIT_REG = 'E' DESC, G1.SIT_REG = 'E' DESC, G2.SIT_REG = 'E' DESC, "
                       "V.SIT_REG = 'E' DESC, V.OSVDA DESC"),
        {NR_OS});
}

Recordset CARREGAR_OS_CTRLQ(long long NR_OS)
{
    // The name returned is that of the CF_CQA user. CF_CQR comes back as a bare code, so a caller
    // that wants to show that person has to look the name up itself.
    return services::consultarMeridano(
        QStringLiteral("SELECT U.NOME, A.DT_CQA, A.HR_CQA, A.DT_DISPO, A.HR_DISPO, A.CF_CQR, A.DT_CQR, A.HR_CQR "
                       "FROM os_arquivo_posicao AS A LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CF_CQA "
                       "WHERE A.NR_OS = ? ORDER BY A.SIT_REG = 'E' DESC"),
        {NR_OS});
}

Recordset CARREGAR_OS_RESTRICAO(long long NR_OS)
{
    // The order is the starting table, so an order without any restriction still gives a record,
    // and the caller must test K columns such as RSTR for null instead of relying on eof. The
    // restriction and situation names are subqueries with LIMIT 1, which keeps repeated rows in
    // those tables from multiplying the result. RT2 is matched by both NR_OCC and NR_OS, because a
    // purchase order can cover several service orders and the first key alone would bring in the
    // items of the others.
    return services::consultarMeridano(
        QStringLiteral("SELECT K.CF_RSTR, K.DT_RSTR, K.HR_RSTR, K.RSTR, K.SIT_RSTR, K.OBSERVACAO AS OBS_RSTR, "
                       "(SELECT R.NOME_RSTR FROM os_arquivo_restricao_rstr R WHERE R.RSTR = K.RSTR LIMIT 1) "
                       "AS NOME_RSTR, "
                       "(SELECT S.SITUACAO FROM OS_ARQUIVO_RESTRICAO_SITRSTR S WHERE S.SIT_RSTR = K.SIT_RSTR "
                       "ORDER BY S.SITUACAO LIMIT 1) AS SITUACAO_RSTR, "
                       "K1.VEM_IBM, K1.NR_LACRE, K1.CF_SVEM, K1.DT_SVEM, "
                       "K1.HR_SVEM, K1.DT_PVEM, K1.CF_IVEM, K1.DT_IVEM, K1.HR_IVEM, K1.CF_ERI, K1.DT_ERI, K1.HR_ERI, "
                       "K1.DT_TRI, K1.HR_TRI, K1.DT_PRI, K1.HR_PRI, K1.CF_IROC, K1.DT_IROC, K1.HR_IROC, K1.CONTATO, "
                       "K1.CANAL_INFO, K1.MSG_INFO, K1.POS_CLI, K1.CF_PROC, K1.DT_PROC, K1.HR_PROC, K1.OBS_PROC, "
                       "X.NR_RI, X.TIPO_IMPACTO, X.DESCRICAO_PERDA, X.PLANO_ACAO, RT.NR_OCC, RT1.OCC, RT2.SI_IBM, RT3.LSTR, "
                       "RT3.CP_IBM, RT3.SPGIBM, RT4.PS_IBM, U2.NOME AS FC_RSTR, U3.NOME AS FC_ERI, U4.NOME AS FC_TRI, "
                       "U5.NOME AS FC_PRI, U6.NOME AS FC_SVEM, U7.NOME AS FC_IVEM, U8.NOME AS FC_IROC, "
                       "U9.NOME AS FC_PROC "
                       "FROM OS AS A "
                       "LEFT JOIN OS_ARQUIVO_RESTRICAO AS K ON K.NR_OS = A.NR_OS "
                       "LEFT JOIN OS_ARQUIVO_RESTRICAO_POSICAO AS K1 ON K1.NR_OS = A.NR_OS "
                       "LEFT JOIN CTRLEPROD_RIMPACTO AS X ON X.NR_OS = A.NR_OS "
                       "LEFT JOIN FISCAL_LFRELRETORNO AS RT ON RT.NR_OS = A.NR_OS "
                       "LEFT JOIN FIN_OCC AS RT1 ON RT1.NR_OCC = RT.NR_OCC "
                       "LEFT JOIN fin_occ_arqpedido_detalhe AS RT2 ON RT2.NR_OCC = RT1.NR_OCC AND RT2.NR_OS = A.NR_OS "
                       "LEFT JOIN derec_ibm_lstr AS RT3 ON RT3.LSTR = RT2.LSTR "
                       "LEFT JOIN ibm_processos AS RT4 ON RT4.CP_IBM = RT3.CP_IBM "
                       "LEFT JOIN sis_srs_usuario AS U2 ON U2.CUS = K.CF_RSTR "
                       "LEFT JOIN sis_srs_usuario AS U3 ON U3.CUS = K1.CF_ERI "
                       "LEFT JOIN sis_srs_usuario AS U4 ON U4.CUS = K1.CF_TRI "
                       "LEFT JOIN sis_srs_usuario AS U5 ON U5.CUS = K1.CF_PRI "
                       "LEFT JOIN sis_srs_usuario AS U6 ON U6.CUS = K1.CF_SVEM "
                       "LEFT JOIN sis_srs_usuario AS U7 ON U7.CUS = K1.CF_IVEM "
                       "LEFT JOIN sis_srs_usuario AS U8 ON U8.CUS = K1.CF_IROC "
                       "LEFT JOIN sis_srs_usuario AS U9 ON U9.CUS = K1.CF_PROC "
                       "WHERE A.NR_OS = ? "
                       "ORDER BY A.SIT_REG = 'E' DESC, K.SIT_REG = 'E' DESC, K.RSTR DESC, K1.SIT_REG = 'E' DESC, "
                       "X.NR_RI DESC, RT.SIT_REG = 'E' DESC, RT.NR_FISCAL DESC, RT2.SIT_REG = 'E' DESC, RT2.ITEM DESC"),
        {NR_OS});
}

Recordset CARREGAR_OS_CTRLEPF(long long NR_OS)
{
    // An order can have several of these records. Those with SIT_REG 'X' are left out, and the
    // first one returned, 'E' before the rest and then the highest NR_CTRLEPF, supplies the number
    // for CARREGAR_ORCAMENTO_CTRLEPF.
    return services::consultarMeridano(
        QStringLiteral("SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.cCSF, A.SPS, A.DT_EM, A.HR_EM, A.CUS, "
                       "A1.TIPO_CTRLEPF, A1B.CONTA_SERFOR, U.NOME AS USUARIO_CTRLEPF, Z.STATUS "
                       "FROM os_ctrlepf AS A "
                       "LEFT JOIN os_ctrlepf_idtipo AS A1 ON A1.IDtCTRLEPF = A.IDtCTRLEPF "
                       "LEFT JOIN os_ctrlepf_ztrccsf AS A1B ON A1B.cCSF = A.cCSF "
                       "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                       "WHERE A.SIT_REG <> 'X' AND A.NR_OS = ? "
                       "ORDER BY A.SIT_REG = 'E' DESC, A.NR_CTRLEPF DESC"),
        {NR_OS});
}

Recordset CARREGAR_ORCAMENTO_CTRLEPF(long long NR_CTRLEPF)
{
    // The key is the NR_CTRLEPF and not the order number, and at most one record is returned. In
    // the situation subquery the null-safe operator makes a null SIT_REG compare as 0, so it ranks
    // with the other values that aren't 'E'. A situation without an 'E' row still gets a name.
    return services::consultarMeridano(
        QStringLiteral("SELECT A.vFATURA, A.SIT_ORCA, A.CF_ORCA, A.DT_ORCA, A.HR_ORCA, A.DESCRICAO_SERVOFICINA, "
                       "A.OBSORCAMENTO, A.CLIENTE_INFORMOU, A.DT_PCLI, A.HR_PCLI, U.NOME AS USUARIO_ORCA, "
                       "(SELECT S.SITUACAO_ORCA FROM os_ctrlepf_sitorca S WHERE S.SIT_ORCA = A.SIT_ORCA "
                       "ORDER BY S.SIT_REG <=> 'E' DESC LIMIT 1) AS SITUACAO_ORCA "
                       "FROM os_ctrlepf AS A "
                       "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CF_ORCA "
                       "WHERE A.NR_CTRLEPF = ? LIMIT 1"),
        {NR_CTRLEPF});
}

Recordset CARREGAR_OS_EMBALAGEM(long long NR_OS)
{
    // CF_EMB is returned beside the name, so the caller can tell an order that nobody packed from
    // one whose user is no longer found in the user table.
    return services::consultarMeridano(
        QStringLiteral("SELECT U.NOME, A.CF_EMB, A.DT_EMB, A.HR_EMB FROM os_arquivo_posicao AS A "
                       "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CF_EMB "
                       "WHERE A.NR_OS = ? ORDER BY A.SIT_REG = 'E' DESC"),
        {NR_OS});
}

Recordset CARREGAR_OS_SAIDA(long long NR_OS)
{
    // Two chains leave the fiscal number: one through the dispatch to the RMX and its position,
    // the other through the CTRLS to its ERM protocol. N, D, D4 and D5 each have their own DT_EM
    // and HR_EM, so these are renamed to DT_ENF, DT_RMX, DT_CTRLS and DT_ERM with the matching
    // hours; without the aliases the callers couldn't tell them apart by name. The user table is
    // joined ten times, once per step. An order that hasn't left yet gives one record with these
    // columns null.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT F.NR_FISCAL, FS.RMX, N.NR_DF, N.DT_DF, N.DT_RNF, N.HR_RNF, N.DT_LNF, N.HR_LNF, "
            "N.DT_EM AS DT_ENF, N.HR_EM AS HR_ENF, D.DT_EM AS DT_RMX, D.HR_EM AS HR_RMX, D1.DT_RPP, D1.HR_RPP, "
            "D1.DT_EPP, D1.HR_EPP, D1.DT_LDP, D1.HR_LDP, D2.DT_SPRNF, D2.HR_SPRNF, D3.NR_CTRLS, D4.NR_ERM, "
            "D4.DT_EM AS DT_CTRLS, D4.HR_EM AS HR_CTRLS, D5.DT_FIN, D5.HR_FIN, D5.DT_EM AS DT_ERM, "
            "D5.HR_EM AS HR_ERM, D6.TIPO_CTRLS, U.NOME AS USUARIO_RMX, U1.NOME AS USUARIO_RPP, "
            "U2.NOME AS USUARIO_EPP, U3.NOME AS USUARIO_LDP, U4.NOME AS USUARIO_SPRNF, U5.NOME AS USUARIO_RNF, "
            "U6.NOME AS USUARIO_LNF, U7.NOME AS USUARIO_ENF, U8.NOME AS USUARIO_CTRLS, U9.NOME AS USUARIO_ERM "
            "FROM OS AS A "
            "LEFT JOIN fiscal_lfrelretorno AS F ON F.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_arqlf_arqsaida AS FS ON FS.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN fiscal_arqlf_nfe_proprio AS N ON N.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN derec_rmx AS D ON D.RMX = FS.RMX "
            "LEFT JOIN derec_rmx_posicao AS D1 ON D1.RMX = D.RMX "
            "LEFT JOIN derec_expedicao AS D2 ON D2.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN derec_ctrls_arqpedido AS D3 ON D3.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN derec_ctrls AS D4 ON D4.NR_CTRLS = D3.NR_CTRLS "
            "LEFT JOIN derec_ctrls_protocolo AS D5 ON D5.NR_ERM = D4.NR_ERM "
            "LEFT JOIN derec_ctrls_idtipo AS D6 ON D6.IDtCTRLS = D4.IDtCTRLS "
            "LEFT JOIN sis_srs_usuario AS U ON U.CUS = D.CUS "
            "LEFT JOIN sis_srs_usuario AS U1 ON U1.CUS = D1.CF_RPP "
            "LEFT JOIN sis_srs_usuario AS U2 ON U2.CUS = D1.CF_EPP "
            "LEFT JOIN sis_srs_usuario AS U3 ON U3.CUS = D1.CF_LDP "
            "LEFT JOIN sis_srs_usuario AS U4 ON U4.CUS = D2.CF_SPRNF "
            "LEFT JOIN sis_srs_usuario AS U5 ON U5.CUS = N.CF_RNF "
            "LEFT JOIN sis_srs_usuario AS U6 ON U6.CUS = N.CF_LNF "
            "LEFT JOIN sis_srs_usuario AS U7 ON U7.CUS = N.CUS "
            "LEFT JOIN sis_srs_usuario AS U8 ON U8.CUS = D4.CUS "
            "LEFT JOIN sis_srs_usuario AS U9 ON U9.CUS = D5.CUS "
            "WHERE A.NR_OS = ? "
            "ORDER BY F.SIT_REG = 'E' DESC, F.NR_FISCAL DESC, FS.SIT_REG = 'E' DESC, FS.RMX DESC, "
            "N.SIT_REG = 'E' DESC, D3.NR_CTRLS DESC"),
        {NR_OS});
}

QString GERAR_IBM52S(long long NR_OS)
{
    // NR_CTRL holds an order number only where CTRL is 'OS', so both conditions are needed. If an
    // order is on several checklists, the label is built from the 'E' record with the highest
    // CHKLIST and ITEM.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT PN_CLIENTE, ANO, WEK, TP, SEQ FROM chklist_detalhe "
                                                   "WHERE CTRL = 'OS' AND NR_CTRL = ? "
                                                   "ORDER BY SIT_REG = 'E' DESC, CHKLIST DESC, ITEM DESC"),
                                    {NR_OS});
    // Without a customer part number no label can be formed, and the empty text tells the caller
    // so.
    if (rs.eof() || rs["PN_CLIENTE"].ehNulo() || rs["PN_CLIENTE"].texto().isEmpty()) return {};
    // Part number 1234567, year 24, week 05, TP 1 and sequence 007 give 52S1234567BRCE24051007.
    // CORTAR_52S cuts this text by fixed positions, so a change to the order or the fixed parts
    // here must be made there too.
    return QStringLiteral("52S") + rs["PN_CLIENTE"].textoBruto() + QStringLiteral("BRCE") + rs["ANO"].textoBruto() +
           rs["WEK"].textoBruto() + rs["TP"].textoBruto() + rs["SEQ"].textoBruto();
}

// ---------------------------------------------------------------------------------------------
// The grids of the record

int CARREGAR_GRIDOSVDA_ARQPEDIDO(ModeloGrade& GRADE, long long NR_OS)
{
    static const grade::Coluna COLUNAS[] = {
        {"IDpOSVDA", 1000, grade::CENTRO},   {"CODPROD", 900, grade::CENTRO},
        {"CÓDIGO", 750, grade::CENTRO},      {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
        {"QTDE", 900, grade::CENTRO},        {"QTDE DEV", 1000, grade::CENTRO},
        {"QTDE SPE", 1300, grade::CENTRO},   {"QTDE BAIXA", 1300, grade::CENTRO},
        {"QTDE SALDO", 1300, grade::CENTRO}, {"NR STP", 1300, grade::CENTRO},
        {"IDpSTP", 1300, grade::CENTRO},     {"STATUS", 7000, grade::ESQUERDA},
    };
    // The layout precedes the query, so the captions are there even for an order with no parts.
    // The code and name passed here identify a failure in the layout only.
    layout(GRADE, COLUNAS, "K-0088-00853", "AJUSTAR_GRIDOSVDA_PEDIDO");
    // A part linked to several STP items appears once for each of them with the same quantities.
    // Part 10 with QTDE 2 and two links fills two rows of 2, so adding up the grid column would
    // count it twice.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT B.IDpOSVDA, B.CODPROD, P.CODIGO, P.NOME_PRODUTO, B.QTDE, B.QTD_DEV, "
                       "B.QTD_SPE, B.QTD_BAIXA, B.QTD_SALDO, D.NR_STP, C.IDpSTP, Z.STATUS "
                       "FROM OSVDA_ARQPEDIDO AS B "
                       "LEFT JOIN OSVDA AS B1 ON B1.OSVDA = B.OSVDA "
                       "LEFT JOIN OSVDA_STP_ARQPEDIDO_RELDADOS AS C ON C.IDpOSVDA = B.IDpOSVDA "
                       "LEFT JOIN OSVDA_STP_ARQPEDIDO AS D ON D.IDpSTP = C.IDpSTP "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = B.CODPROD "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
                       "WHERE B.SIT_REG = 'E' AND B1.NR_OS = ? ORDER BY B.ITEM, B.IDpOSVDA, C.IDpSTP"),
        {NR_OS});
    // The twelve fields follow the twelve captions of COLUNAS one for one. A column added, removed
    // or moved in one table needs the same change in the other.
    static const grade::Campo CAMPOS[] = {
        {"IDpOSVDA", grade::Forma::LIDO},     {"CODPROD", grade::Forma::LIDO},   {"CODIGO", grade::Forma::LIDO},
        {"NOME_PRODUTO", grade::Forma::LIDO}, {"QTDE", grade::Forma::LIDO},      {"QTD_DEV", grade::Forma::LIDO},
        {"QTD_SPE", grade::Forma::LIDO},      {"QTD_BAIXA", grade::Forma::LIDO}, {"QTD_SALDO", grade::Forma::LIDO},
        {"NR_STP", grade::Forma::LIDO},       {"IDpSTP", grade::Forma::LIDO},    {"STATUS", grade::Forma::LIDO},
    };
    return encherLinhas(GRADE, rs, [&](int linha, int) {
        // escreverCampos isn't given a row number, so the current row of the grid has to be set
        // first.
        GRADE.setRow(linha);
        grade::escreverCampos(GRADE, rs, CAMPOS);
    });
}

int CARREGAR_GRIDCTRLQ(ModeloGrade& GRADE, long long NR_OS)
{
    static const grade::Coluna COLUNAS[] = {
        {"NR ICQ", 1000, grade::CENTRO},         {"TIPO ICQ", 1000, grade::CENTRO},
        {"POSIÇÃO DO ICQ", 1500, grade::CENTRO}, {"FUNCIONARIO", 3000, grade::CENTRO},
        {"DATA", 1000, grade::SEM_ALINHAMENTO},  {"HORA", 1000, grade::CENTRO},
        {"OBSERVACAO", 8000, grade::ESQUERDA},
    };
    layout(GRADE, COLUNAS, "K-0023-00857", "AJUSTAR_GRIDCTRLQ");
    // Both tables have a remark: OBS belongs to the inspection line and OBSERVACAO to its header.
    // The grid's OBSERVACAO column shows the former.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_ICQ, B.TIPO_ICQ, A.PICQ, U.NOME, A.DT_CQ, A.HR_CQ, A.OBS, "
                       "B.OBSERVACAO FROM CTRLQP_ARQUIVO_CTRLQ_DETALHE AS A "
                       "LEFT JOIN CTRLQP_ARQUIVO_CTRLQ AS B ON B.NR_ICQ = A.NR_ICQ "
                       "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CF_CQ "
                       "WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.NR_OS, A.NR_ICQ, A.ITEM"),
        {NR_OS});
    return encherLinhas(GRADE, rs, [&](int linha, int) {
        const Valor& picq = rs["PICQ"];
        GRADE.setTextMatrix(linha, 0, celula(rs["NR_ICQ"]));
        GRADE.setTextMatrix(linha, 1, celula(rs["TIPO_ICQ"]));
        // A null PICQ stays blank. Only an exact capital A reads APROVADA; any other text, an
        // empty one included, reads REPROVADA.
        GRADE.setTextMatrix(linha, 2,
                            picq.ehNulo()                             ? QString()
                            : picq.textoBruto() == QLatin1String("A") ? QStringLiteral("APROVADA")
                                                                      : QStringLiteral("REPROVADA"));
        GRADE.setTextMatrix(linha, 3, celula(rs["NOME"]));
        GRADE.setTextMatrix(linha, 4, grade::texto(rs["DT_CQ"], grade::Forma::DATA));
        GRADE.setTextMatrix(linha, 5, grade::texto(rs["HR_CQ"], grade::Forma::HORA));
        GRADE.setTextMatrix(linha, 6, celula(rs["OBS"]));
    });
}

int CARREGAR_GRIDOSDISPONIVEL(ModeloGrade& GRADE, long long NR_OS)
{
    static const grade::Coluna COLUNAS[] = {
        {"OS", 1000, grade::ESQUERDA},
        {"DATA/HORA-DISPONIVEL", 2200, grade::ESQUERDA},
        {"STATUS DE DEVOLUÇÃO", 6000, grade::ESQUERDA},
        {"SITUAÇÃO DO ITEM", 2000, grade::ESQUERDA},
        {"DM", 500, grade::ESQUERDA},
        {"NR_FISCAL", 1500, grade::ESQUERDA},
        {"RMX", 1500, grade::ESQUERDA},
        {"SITFAT", 1000, grade::ESQUERDA},
    };
    layout(GRADE, COLUNAS, "K-0023-00861", "AJUSTAR_GRIDOSDISPONIVEL");
    // The return status is looked up through the position table, while the availability, fiscal
    // number and RMX are those stored in os_disponivel itself. They can therefore differ from what
    // CARREGAR_OS_SAIDA finds through the fiscal tables.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, A.DT_DISPO, A.HR_DISPO, B1.STATUS_DEV, A.SIT_ITEM, A.DM, "
                       "A.NR_FISCAL, A.RMX, A.SIT_FAT FROM os_disponivel AS A "
                       "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
                       "LEFT JOIN osztr_stdev AS B1 ON B1.StDEV = B.StDEV "
                       "WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.NR_OS"),
        {NR_OS});
    return encherLinhas(GRADE, rs, [&](int linha, int) {
        const Valor& data = rs["DT_DISPO"];
        // The date decides for both parts: when it is null the cell is blank and the hour is
        // ignored, so a lone separator isn't shown.
        const QString disponivel = data.ehNulo() ? QString()
                                                 : grade::texto(data, grade::Forma::DATA) + QStringLiteral(" - ") +
                                                       grade::texto(rs["HR_DISPO"], grade::Forma::HORA);
        const QString celulas[8] = {celula(rs["NR_OS"]),    disponivel,           celula(rs["STATUS_DEV"]),
                                    celula(rs["SIT_ITEM"]), celula(rs["DM"]),     celula(rs["NR_FISCAL"]),
                                    celula(rs["RMX"]),      celula(rs["SIT_FAT"])};
        // The 8 matches the array size and the number of captions above; the three have to change
        // together.
        for (int c = 0; c < 8; ++c) GRADE.setTextMatrix(linha, c, celulas[c]);
    });
}

int CARREGAR_GRIDRME_OS(ModeloGrade& GRADE, long long NR_OS)
{
    static const grade::Coluna COLUNAS[] = {{"RME", 1000, grade::ESQUERDA},
                                            {"STATUS DO PROCESSO", 10000, grade::ESQUERDA}};
    layout(GRADE, COLUNAS, "K-0023-00863", "AJUSTAR_GRIDRME_OS");
    // The table is shared by several kinds of document, so CTRL = 'OS' is needed to keep out a
    // document of another kind with the same number.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.RME, Z.STATUS FROM derec_rme_reldados AS A "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                       "WHERE A.SIT_REG = 'E' AND A.CTRL = 'OS' AND A.NR_CTRL = ? ORDER BY A.RME"),
        {NR_OS});
    return encherLinhas(GRADE, rs, [&](int linha, int) {
        GRADE.setTextMatrix(linha, 0, celula(rs["RME"]));
        GRADE.setTextMatrix(linha, 1, celula(rs["STATUS"]));
    });
}

Pedacos52S CORTAR_52S(const QString& etiqueta)
{
    // Positions count from 0. In 52S1234567BRCE24051007 the part number is at 3 to 9, BRCE at 10
    // to 13, the year 24 at 14, the week 05 at 16 and the sequence 007 at 19. Position 18, the TP,
    // is skipped. On a label that is too short mid answers shorter or empty pieces, so the length
    // needs no test here.
    return {etiqueta.mid(3, 7), etiqueta.mid(14, 2), etiqueta.mid(16, 2), etiqueta.mid(19, 3)};
}

void AJUSTAR_GRADE_52S(ModeloGrade& GRADE)
{
    static const grade::Coluna COLUNAS[] = {
        {"OS", 1000, grade::CENTRO},
        {"PARTNUMBER", 1500, grade::ESQUERDA},
        {"CODIGO", 1000, grade::ESQUERDA},
        {"PRODUTO", 5000, 0},
        {"ORDEM DE COMPRA", 2000, 0},
        {"CONTROLE INTERNO", 1500, 0},
        {"SERIE", 1500, 0},
        {"PEDIDO VENDA", 1500, 0},
        {"PRENOTA", 1500, 0},
        {"NOTA FISCAL", 1500, 0},
        {"DATA NOTA", 1500, 0},
        {"CEI", 1500, 0},
    };
    // This layout has no code of its own, unlike those of the other grids, so a failure in it is
    // reported by whatever step called it. The rows come separately from LER_LINHAS_52S.
    layout(GRADE, COLUNAS);
}

std::vector<LinhaListaOs> LER_LINHAS_52S(const Pedacos52S& p)
{
    // TP isn't part of the search, so labels that differ only in it bring the same lines. Neither
    // CTRL nor SIT_REG is filtered: the result can hold documents that aren't service orders.
    std::vector<LinhaListaOs> linhas;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CTRL, A.NR_CTRL, A.PN_CLIENTE, P.CODIGO, P.NOME_PRODUTO, B.OCC, "
                       "A.CTRL_INTERNO, A.SERIE_PECA, A.NR_FISCAL, N.NR_DF, N.DT_DF, A.CEI "
                       "FROM chklist_detalhe AS A "
                       "LEFT JOIN fiscal_arqlf_nfe_proprio AS N ON N.NR_FISCAL = A.NR_FISCAL "
                       "LEFT JOIN fin_occ AS B ON B.NR_OCC = A.NR_OCC "
                       "LEFT JOIN sis_produto AS P ON P.CODPROD = A.CODPROD "
                       "WHERE A.PN_CLIENTE = ? AND A.ANO = ? AND A.WEK = ? AND A.SEQ = ? "
                       "ORDER BY A.CTRL, A.NR_CTRL"),
        {p.pn, p.ano, p.wek, p.seq});
    for (; !rs.eof(); rs.moveNext()) {
        // Twelve cells in the order of AJUSTAR_GRADE_52S. The empty one stands under PEDIDO VENDA,
        // for which the query has no column; without it the fiscal number and the cells after it
        // would move one column to the left.
        const QStringList celulas = {celula(rs["NR_CTRL"]),
                                     celula(rs["PN_CLIENTE"]),
                                     celula(rs["CODIGO"]),
                                     celula(rs["NOME_PRODUTO"]),
                                     celula(rs["OCC"]),
                                     celula(rs["CTRL_INTERNO"]),
                                     celula(rs["SERIE_PECA"]),
                                     QString(),
                                     celula(rs["NR_FISCAL"]),
                                     mascarado(rs["NR_DF"], QStringLiteral("000000000")),
                                     services::portoes::textoData(rs["DT_DF"]),
                                     celula(rs["CEI"])};
        // The number in the first cell is an order number only when CTRL is 'OS', and the last
        // member records that. A caller should check it before opening the line as an order.
        linhas.push_back({celulas, celulas[0], rs["CTRL"].textoBruto() == QLatin1String("OS")});
    }
    return linhas;
}

}  // namespace service::consulta
