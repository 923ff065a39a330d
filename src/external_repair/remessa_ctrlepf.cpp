/*
 * Lists the dispatches waiting for a remittance, applies the fiscal, volume and status rules to
 * them, and stages the lines of the remittance invoice in zxtemp_rmx_ctrlepf.
 * GRAVAR_ZXTEMP_RMX_CTRLEPF groups the units by product and returns a work id; LER_LINHAS_PRENOTA
 * reads the staged lines back by that id and CANCELAR_ZXTEMP_RMX_CTRLEPF discards them. The rules
 * answer with values or texts and write nothing, so acting on them is left to the caller. Several
 * functions share the globals G_SQL and G_CONEXAO, and open a ConexaoDoEscopo for their database
 * before querying.
 */
#include "remessa_ctrlepf.h"
#include "codigos.h"
#include "leitura_ctrlepf.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"
#include "platform/texto.h"
#include "services/ajuda_modo.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/numeracao.h"

#include <map>

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the remittance's rule", "STATUS_REMESSA", {"external repair", "shipment protocol"});

namespace {

// A text that does not read as an integer counts as 0. The users of this function treat 0 as
// "none": no supplier filter when staging, no ICMS code for the tax regime.
long long numero(const QString& t)
{
    return plataforma::regras::inteiro(t).value_or(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Readers

plataforma::Status STATUS_A_REMETER()
{
    // LER_ENVIOS_REMESSA filters on this status, so a dispatch drops out of the list once its SPS
    // changes.
    return SPS_ENVIADO;
}

namespace {

// The live dispatches at status 382 (waiting for a remittance) of supplier CRS (0: every
// supplier) and of external-repair type IDtCTRLEPF (empty: every type), with the texts the
// dispatch grid shows and their codes (IDtCTRLS, IDtEMB, TTCM, QTD_VOL); one row per purchase
// order link, in dispatch order.
Recordset LER_ENVIOS_REMESSA(long long CRS, const QString& IDtCTRLEPF)
{
    // Supplier, carrier and type names come from MIN subselects because those tables may hold
    // several rows for one code, and a join would repeat the dispatch. The purchase order links
    // are joined on purpose, so a dispatch with two links gives two rows, and one with none still
    // gives one.
    QString sql = QStringLiteral(
        "SELECT A.NR_ENVIO, A.IDtCTRLEPF, A.IDtRS, A.cRS, A.cMZ, A.ModFrete, A.cFrete, A.cTP, A.IDtCTRLS, A.IDtEMB, "
        "A.QTD_VOL, A.TTCM, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A.SIT_ECTRLEPF, "
        "(SELECT MIN(I.TIPO_RS) FROM sis_rs_idtipo AS I WHERE I.IDtRS = A.IDtRS) AS TIPO_RS, "
        "T.TIPO_CTRLEPF, C.NR_OCF, C.ITEM, O.OCF, M.MODALIDADE_FRETE, FR.NOME_FRETE, "
        "(SELECT MIN(TP.RAZAO_SOCIAL) FROM sis_rs_transportadora AS TP WHERE TP.CRS = A.cTP) AS TRANSPORTADORA, "
        "CT.TIPO_CTRLS, E.TIPO_EMB, CM.TIPO_COLETA, "
        "(SELECT MIN(F.RAZAO_SOCIAL) FROM sis_rs_fornecedor AS F WHERE F.CRS = A.cRS AND F.IDcRS <> 4) AS "
        "RAZAO_SOCIAL, "
        "Z.STATUS "
        "FROM os_ctrlepf_envio AS A "
        "LEFT JOIN os_ctrlepf_idtipo AS T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
        "LEFT JOIN ctrlepf_envio_ocf AS C ON C.NR_ENVIO = A.NR_ENVIO "
        "LEFT JOIN fin_ocf AS O ON O.NR_OCF = C.NR_OCF "
        "LEFT JOIN sis_transporte_modfrete AS M ON M.ModFrete = A.ModFrete "
        "LEFT JOIN sis_transporte_frete AS FR ON FR.cFRETE = A.cFrete "
        "LEFT JOIN derec_ctrls_idtipo AS CT ON CT.IDtCTRLS = A.IDtCTRLS "
        "LEFT JOIN derec_embalagem_idtipo AS E ON E.IDtEMB = A.IDtEMB "
        "LEFT JOIN derec_ctrls_ttcm AS CM ON CM.TTCM = A.TTCM "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.SPS = ?");
    // The values are bound by position. Each condition added below must push its value at the same
    // moment, in the order its question mark enters the text.
    Parametros valores{STATUS_A_REMETER().valor()};
    if (CRS != 0) {
        sql += QStringLiteral(" AND A.cRS = ?");
        valores.push_back(CRS);
    }
    if (!IDtCTRLEPF.isEmpty()) {
        sql += QStringLiteral(" AND A.IDtCTRLEPF = ?");
        valores.push_back(plataforma::regras::codigoOuNulo(IDtCTRLEPF));
    }
    // The item breaks the tie between rows of one dispatch, which keeps its purchase order links
    // in a fixed order.
    sql += QStringLiteral(" ORDER BY A.NR_ENVIO, C.ITEM");
    return services::consultarMeridano(sql, valores);
}

}  // namespace

// Returns one row per live unit of the dispatch. Customer, customer part number and purchase order
// each come from a subselect cut to its first row, so several part numbers or orders do not
// multiply the units. The status is returned but not filtered on. The customer is found through
// the entry invoice that shares the service order's RMR.
Recordset LER_UNIDADES_REMESSA(long long NR_ENVIO)
{
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.SPS, A.NR_ENVIO, A.NR_OS, B.CTRL_INTERNO, B.SERIE_PECA, "
            "B.SERIAL_CLIENTE, B.CCSP, P.CODIGO, P.CODPROD, P.NOME_PRODUTO, A.PrzE AS PRZe, A.vSERV, T.CTRLEPF, "
            "T.TIPO_CTRLEPF, "
            "(SELECT PN.PN_CLIENTE FROM sis_produto_pncliente AS PN WHERE PN.CODPROD = B.CODPROD "
            " ORDER BY PN.cPNCLIENTE LIMIT 1) AS PN_CLIENTE, "
            "(SELECT R.RAZAO_SOCIAL FROM fiscal_arqlf_arqentrada AS FA "
            " JOIN fiscal_arqlf AS F ON F.NR_FISCAL = FA.NR_FISCAL "
            " JOIN sis_rs_cliente AS R ON R.CRS = F.CRS "
            " WHERE FA.RMR = B.RMR ORDER BY FA.NR_FISCAL LIMIT 1) AS RAZAO_SOCIAL, "
            "(SELECT O.OCF FROM ctrlepf_envio_ocf AS C JOIN fin_ocf AS O ON O.NR_OCF = C.NR_OCF "
            " WHERE C.NR_ENVIO = A.NR_ENVIO ORDER BY C.ITEM LIMIT 1) AS OCF, "
            "(SELECT C.ITEM FROM ctrlepf_envio_ocf AS C WHERE C.NR_ENVIO = A.NR_ENVIO ORDER BY C.ITEM LIMIT 1) AS ITEM "
            "FROM os_ctrlepf AS A "
            "LEFT JOIN os AS B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
            "LEFT JOIN os_ctrlepf_idtipo AS T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
            "WHERE A.SIT_REG = 'E' AND A.NR_ENVIO = ? "
            "ORDER BY A.NR_CTRLEPF"),
        {NR_ENVIO});
}

namespace {

// The live dispatch NR_ENVIO with its supplier's name and its type's text.
Recordset LER_CABECALHO_ENVIO(long long NR_ENVIO)
{
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_ENVIO, A.IDtCTRLEPF, A.IDtRS, A.cRS, A.cMZ, A.CUS, A.DT_EM, A.HR_EM, A.SPS, T.TIPO_CTRLEPF, "
            "(SELECT MIN(F.RAZAO_SOCIAL) FROM sis_rs_fornecedor AS F WHERE F.CRS = A.cRS AND F.IDcRS <> 4) AS "
            "RAZAO_SOCIAL "
            "FROM os_ctrlepf_envio AS A LEFT JOIN os_ctrlepf_idtipo AS T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
            "WHERE A.SIT_REG = 'E' AND A.NR_ENVIO = ?"),
        {NR_ENVIO});
}

}  // namespace

// The order here is the order of the grid's columns. NR_ENVIO is kept in the unit but is not one
// of the cells.
QStringList UnidadeDaRemessa::celulas() const
{
    return {NR_OS, RAZAO_SOCIAL, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, CODIGO, CODPROD, OCF, ITEM};
}

std::vector<UnidadeDaRemessa> UNIDADES_REMESSA(long long NR_ENVIO)
{
    std::vector<UnidadeDaRemessa> unidades;
    for (Recordset rs = LER_UNIDADES_REMESSA(NR_ENVIO); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // The values are matched to the fields by position and are all texts, so a swapped pair
        // would compile and show up only as data in the wrong column.
        unidades.push_back({t("NR_OS"), t("RAZAO_SOCIAL"), t("PN_CLIENTE"), t("NOME_PRODUTO"), t("CTRL_INTERNO"),
                            t("SERIE_PECA"), t("CODIGO"), t("CODPROD"), t("OCF"), t("ITEM"), t("NR_ENVIO")});
    }
    return unidades;
}

std::optional<CabecalhoEnvio> CABECALHO_ENVIO(long long NR_ENVIO)
{
    const Recordset rs = LER_CABECALHO_ENVIO(NR_ENVIO);
    // No row means that the dispatch does not exist or that its record is no longer live; the
    // caller gets the same empty answer for both.
    if (rs.eof()) return std::nullopt;
    return CabecalhoEnvio{rs["RAZAO_SOCIAL"].texto(), rs["TIPO_CTRLEPF"].texto()};
}

namespace {

// The party named RAZAO_SOCIAL of kind TIPO ("CLIENTE" or "FORNECEDOR"), never a branch row:
// RAZAO_SOCIAL, ETIQUETA, CRS, IDcRS, CMZ, IDtRS. Another kind: no row.
Recordset LER_PARTE_REMESSA(const QString& TIPO, const QString& RAZAO_SOCIAL)
{
    // The table name goes into the SQL text itself, so it is picked from fixed literals, while the
    // party's name is bound as a value. An unknown kind still gets a real table, which keeps the
    // statement valid, and the added "1 = 0" makes it return nothing.
    QString tabela;
    if (TIPO == QLatin1String("CLIENTE")) tabela = QStringLiteral("sis_rs_cliente");
    else if (TIPO == QLatin1String("FORNECEDOR")) tabela = QStringLiteral("sis_rs_fornecedor");
    else tabela = QStringLiteral("sis_rs_fornecedor");
    // IDcRS is tested for null explicitly because in SQL a null compared with <> 4 is not true,
    // and parties without that code would otherwise vanish. A null SIT_REG counts as live. When
    // several parties share the name, the lowest CRS comes first.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT RAZAO_SOCIAL, ETIQUETA, CRS, IDcRS, CMZ, IDtRS FROM %1 "
            "WHERE RAZAO_SOCIAL = ? AND COALESCE(SIT_REG, 'E') = 'E' AND (IDcRS IS NULL OR IDcRS <> 4)%2 ORDER BY CRS")
            .arg(tabela, TIPO == QLatin1String("CLIENTE") || TIPO == QLatin1String("FORNECEDOR")
                             ? QString()
                             : QStringLiteral(" AND 1 = 0")),
        {RAZAO_SOCIAL});
}

}  // namespace

FiscalEmitente LER_FISCAL_EMITENTE(long long cRSS)
{
    FiscalEmitente r;
    // Has to come before the query, which runs on the shared G_CONEXAO and needs the CONFMRD
    // database rather than MERIDANO.
    core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
    G_SQL = QStringLiteral(
        "SELECT F.cRT, F.cTF, F.UF_Orig, F.cMunFG, N.IDmDF, N.cUF, N.serie, N.verProc "
        "FROM confmrd_fiscal AS F LEFT JOIN confmrd_fiscal_nfe AS N ON N.idFISCAL = F.idFISCAL "
        "WHERE F.SIT_REG = 'E' AND F.cRSS = ?");
    Recordset rs = G_CONEXAO.consultar(G_SQL, {cRSS});
    // The caller tells a missing issuer by `encontrado`, which is set only below this line. An
    // issuer without an NF-e row is still found, because that table is left-joined.
    if (rs.eof()) return r;
    // Missing codes become "0", so the caller receives a usable code text. UF_Orig is read without
    // this default because it is a state, later compared with the supplier's.
    auto zero = [&rs](const char* c) { return rs[c].ehNulo() ? QStringLiteral("0") : rs[c].textoBruto(); };
    r.encontrado = true;
    r.cRT = zero("cRT");
    r.cTF = zero("cTF");
    r.UF_Orig = rs["UF_Orig"].textoBruto();
    r.cMunFG = zero("cMunFG");
    r.IDmDF = zero("IDmDF");
    r.serie = zero("serie");
    r.verProc = zero("verProc");
    r.cUF = zero("cUF");
    return r;
}

TributosSimples LER_TRIBUTOS_SIMPLES(long long TFA_SN)
{
    TributosSimples r;
    core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
    G_SQL = QStringLiteral(
        "SELECT pSN, pICMS, pPIS, pCofins FROM confmrd_fiscal_sn_tributos "
        "WHERE SIT_REG = 'E' AND TFA_SN = ?");
    Recordset rs = G_CONEXAO.consultar(G_SQL, {QString::number(TFA_SN)});
    if (rs.eof()) return r;
    r.encontrado = true;
    // The rates are kept as they come, nulls included, unlike the issuer's codes: a rate that was
    // not filled in stays distinct from a rate of zero.
    r.pSN = rs["pSN"];
    r.pICMS = rs["pICMS"];
    r.pPIS = rs["pPIS"];
    r.pCofins = rs["pCofins"];
    return r;
}

std::optional<FornecedorRemessa> LER_FORNECEDOR_REMESSA(long long CRS)
{
    // The state is reached from the postal code through district and city. All those joins are
    // left joins, so a supplier with an incomplete address is still returned, only without its
    // state. When the CRS has several rows, the one with the lowest IDcRS is used.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT F.RAZAO_SOCIAL, U.UF, FF.PARTCOD, FF.CVL4 FROM sis_rs_fornecedor AS F "
                       "LEFT JOIN ztr_cep AS C ON C.IDcep = F.IDcep "
                       "LEFT JOIN ztr_bairro AS B ON B.cBAIRRO = C.cBAIRRO "
                       "LEFT JOIN ztr_cidade AS M ON M.cMun = B.cMun "
                       "LEFT JOIN ztr_uf AS U ON U.cUF = M.cUF "
                       "LEFT JOIN sis_rs_fornecedor_fiscal AS FF ON FF.CRS = F.CRS "
                       "WHERE F.CRS = ? ORDER BY F.IDcRS"),
        {CRS});
    if (rs.eof()) return std::nullopt;
    return FornecedorRemessa{rs["UF"].textoBruto(), rs["RAZAO_SOCIAL"].textoBruto(), rs["PARTCOD"].textoBruto(),
                             rs["CVL4"].textoBruto()};
}

// ---------------------------------------------------------------------------------------------
// Rules

OperacaoRemessa OPERACAO_DO_TIPO(const QString& IDtCTRLEPF)
{
    if (IDtCTRLEPF == QLatin1String("1"))
        return {QStringLiteral("TERCERIZAÇÃO"), QStringLiteral("37"), QStringLiteral("3")};
    if (IDtCTRLEPF == QLatin1String("2"))
        return {QStringLiteral("GAR.TERCZ"), QStringLiteral("34"), QStringLiteral("3")};
    if (IDtCTRLEPF == QLatin1String("3")) return {QStringLiteral("RMA"), QStringLiteral("41"), QStringLiteral("53")};
    // Any other type gets an operation with its fields at their defaults. Type 3 does have an
    // operation here, although FISCAL_DA_LINHA gives it no fiscal codes.
    return {};
}

// Picks the font size for a supplier's name from its length, so that longer names are set smaller.
// The limits belong to the next step: 19 characters give 14, 20 give 12, 40 give 10, and 50 or
// more give 8.
int TAMANHO_FONTE_RAZAO(int tamanho)
{
    if (tamanho < 20) return 14;
    if (tamanho < 40) return 12;
    if (tamanho < 50) return 10;
    return 8;
}

// An empty answer means the volumes are accepted; otherwise the text is the message for the user.
// The two blanks are tested first, so each gets its own message instead of the general one about
// quantities.
QString CONFERIR_VOLUMES(const QString& IDtEMB, const QString& QTD_VOL, const QString& QTD_IPRNF)
{
    if (IDtEMB.isEmpty()) return QStringLiteral("Por Favor Informe o Tipo de Embalagem ");
    if (QTD_VOL.isEmpty()) return QStringLiteral("Por Favor Informe a Qtde de Volume ");
    // A text that cannot be read as a number counts as 0 in the comparison and in the message.
    const long long volumes = texto::lerInteiro(QTD_VOL).value_or(0);
    const long long itens = texto::lerInteiro(QTD_IPRNF).value_or(0);
    // Normal packaging means one volume per item, so the counts must be equal; any other kind may
    // put several items in one volume but not the reverse. For 5 items, normal packaging accepts 5
    // volumes only, while another kind accepts 3 and refuses 6.
    const bool porUnidade = plataforma::Codigo::lido(IDtEMB) == services::EMBALAGEM_NORMAL;
    if (porUnidade ? volumes == itens : volumes <= itens) return {};
    // no screen edits a dispatch's volumes: they are set again only by a new dispatch of its units
    return QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - %1 VOLUME(S) "
                          "DOS ENVIOS PARA %2 ITEM(NS) DA NOTA, %3 - OS VOLUMES DE UM ENVIO SÓ SE CORRIGEM COM O "
                          "ESTORNO DO ENVIO (SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › ESTORNO › E01-ESTORNAR "
                          "ENVIO) E UM NOVO ENVIO DAS SUAS UNIDADES (SUPERVISOR › CTRL EPF › Enviar)")
        .arg(QString::number(volumes), QString::number(itens),
             porUnidade ? QStringLiteral("UM VOLUME POR ITEM") : QStringLiteral("NO MÁXIMO UM VOLUME POR ITEM"));
}

QString PRODUTO_SEM_VALOR_ENVIO(const QStringList& CODPRODS)
{
    // Leaves before opening a connection, as there is nothing to look up.
    if (CODPRODS.isEmpty()) return {};
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const QString& codprod : CODPRODS) {
        G_SQL = QStringLiteral("SELECT vPRODUTO FROM sis_produto_servico WHERE SIT_REG = 'E' AND CODPROD = ?");
        Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::codigoOuNulo(codprod)});
        // Stops at the first product whose service row exists with a null value and returns its
        // code. A product with no live row is passed over here.
        if (!rs.eof() && rs["vPRODUTO"].ehNulo()) return codprod;
    }
    return {};
}

// Works from the step and the process alone and reads no record, so the caller has to check the
// record's current status itself. Each path fills exactly one of the two fields, and the caller
// must test recusado() before writing SPS.
ProximoStatus STATUS_REMESSA(const QString& PROCESSO, const QString& PSE)
{
    using plataforma::sonda::igual;
    const bool concluir = igual("PROCESSO", PROCESSO, QStringLiteral("CONCLUIR"));
    const bool especifico = igual("PROCESSO", PROCESSO, QStringLiteral("AT.ESPECIFICO"));
    const bool estornar = igual("PROCESSO", PROCESSO, QStringLiteral("ESTORNAR"));
    // Stands before the two forward answers, so neither CONCLUIR nor AT.ESPECIFICO can return a
    // status under a foreign process. The refusal names the process that does the job.
    if ((concluir || especifico) && !igual("PSE", PSE, PSE_REMESSA.texto()))
        return {{},
                QStringLiteral("O PROCESSO %1 NÃO CONCLUI REMESSA - NADA FOI GRAVADO: A REMESSA DOS ENVIOS E "
                               "CONCLUIDA PELO PROCESSO 653-REMESSA CTRLEPF")
                    .arg(PSE)};
    if (concluir) return {QStringLiteral("470"), {}};
    if (especifico) return {QStringLiteral("383"), {}};
    // Undoing belongs to a different process from concluding. Its answer, 382, is the waiting
    // status, which puts the dispatch back among those that can be remitted.
    if (estornar) {
        if (igual("PSE", PSE, PSE_ESTORNAR_REMESSA.texto())) return {QStringLiteral("382"), {}};
        return {{},
                QStringLiteral("O PROCESSO %1 NÃO ESTORNA REMESSA - NADA FOI GRAVADO: A REMESSA E ESTORNADA PELO "
                               "PROCESSO 9665-ESTORNAR REMESSA CTRLEPF (MENU ESTORNAR)")
                    .arg(PSE)};
    }
    // Reached by any step other than the three above, an empty one included. It refuses instead of
    // returning an empty status, which a caller could write by mistake.
    return {{}, QStringLiteral("O PASSO %1 NÃO MOVE A REMESSA - NADA FOI GRAVADO").arg(PROCESSO)};
}

QString AJUDA_INICIAR_REMESSA(const QString& CONTEXTO)
{
    // the remittance's protocol, which its maintenance searches by its number
    static constexpr services::DocumentoDosModos REMESSA{"REMESSA CTRLEPF", "PROTOCOLO RMX DA REMESSA",
                                                         "DO PROTOCOLO RMX OU DAS ETIQUETAS", nullptr};
    // the help screen's own line ends the start's, whatever it names first
    const QString ajuda = QStringLiteral(" ,SIGLA AS INSTRUÇÕES DA TELA DE AJUDA ,PARA MAIORES INFORMAÇÕES TECLE AJUDA");
    // A context that belongs to a menu mode gets that mode's text. An empty answer means no such
    // mode, and the general text below is used. Both end with the same help sentence.
    if (const QString modo = services::AJUDA_MODO_MENU(CONTEXTO, REMESSA); !modo.isEmpty()) return modo + ajuda;
    return QStringLiteral("SELECIONE UMA OPÇÃO - COM O BOTÃO DIREITO DO MOUSE NA TELA: REIMPRIMIR PROTOCOLO OU "
                          "ETIQUETAS DA REMESSA E ESTORNAR REMESSA") +
           ajuda;
}

QString AJUDA_SEL_REMESSA(const QString& PSE)
{
    // The two reprints and the reversal have texts of their own. Every other process, an
    // unreadable one included, falls through to the text of the remittance step.
    const auto pse = plataforma::Processo::lido(PSE);
    if (pse == PSE_REIMPRIMIR_REMESSA)
        return QStringLiteral("TECLE REIMPRIMIR PARA REIMPRIMIR O PROTOCOLO RMX DA REMESSA OU CANCELAR PARA SAIR");
    if (pse == PSE_REIMPRIMIR_ETIQUETAS)
        return QStringLiteral("TECLE REIMPRIMIR PARA REIMPRIMIR AS ETIQUETAS DA REMESSA OU CANCELAR PARA SAIR");
    if (pse == PSE_ESTORNAR_REMESSA)
        return QStringLiteral("NA ABA ESTORNAR ESCOLHA O MOTIVO, INFORME A JUSTIFICATIVA E MARQUE A CIÊNCIA PARA "
                              "TECLAR ESTORNAR - OU TECLE CANCELAR PARA SAIR");
    // the remittance's own step offers no Cancelar: ABORTAR is its way back, discarding what it staged
    return QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU TECLE ABORTAR PARA DESISTIR DA REMESSA");
}

QString AJUDA_INFORMAR_REMESSA(const QString& PSE)
{
    // Without a process the user is still looking at the list of dispatches, so the help describes
    // that list. With one, the screen is asking for a protocol number.
    if (PSE.isEmpty()) return AJUDA_LISTA_ENVIOS;
    return QStringLiteral("INFORME O NUMERO DO PROTOCOLO RMX DA REMESSA EM RMX E TECLE ENTER ,OU TECLE CANCELAR "
                          "PARA SAIR");
}

QString ESCOLHA_PENDENTE_REMESSA(const QString& PRC, const QString& PSE, const QString& PROCESSO)
{
    // All three must match: the menu, the remittance process and the selection step. In any other
    // state the answer is empty, meaning that no choice is pending.
    if (PRC == PRC_REMESSA.texto() && PSE == PSE_REMESSA.texto() && PROCESSO == QLatin1String("SEL"))
        return QStringLiteral("FALTA ESCOLHER: PreNota > RMX > TIPO DE ENTREGA");
    return {};
}

FiscalLinha FISCAL_DA_LINHA(const QString& IDtCTRLEPF, const QString& cRT, const QString& UF_Orig,
                            const QString& UF_Dest)
{
    FiscalLinha r;
    // Only types 1 and 2 carry fiscal codes. For any other type all of them stay empty, and the
    // staging writes them as null.
    if (IDtCTRLEPF != QLatin1String("1") && IDtCTRLEPF != QLatin1String("2")) return r;
    // The first digit tells an operation inside the state from one between states: SP to SP gives
    // 5915, SP to RJ gives 6915. The states are compared as exact texts, so both must use the same
    // form.
    r.CFOP = UF_Orig == UF_Dest ? QStringLiteral("5915") : QStringLiteral("6915");
    const long long regime = numero(cRT);
    // Regimes 1 and 2 share one ICMS code and regime 3 has another. A regime that is empty or
    // unreadable reads as 0 and leaves the code empty.
    if (regime == 1 || regime == 2) r.IDcstICMS = QStringLiteral("5");
    else if (regime == 3) r.IDcstICMS = QStringLiteral("14");
    r.IDcstPis = QStringLiteral("8");
    r.IDcstCofins = QStringLiteral("8");
    return r;
}

// ---------------------------------------------------------------------------------------------
// Staging

namespace {

// One invoice line while it is being built: all units of the same product add up in it. Columns
// that may be missing are held as Valor, so that they reach the table as null and not as empty
// text.
struct LinhaNota {
    long long item = 0;
    Valor CODPROD, NCM, uCOM, uTRIB, xProd, orig, PN_CLIENTE, xped, NitemPed;
    QString cProd, infAdProd;
    Valor vUnitario;  // Null when the product has no service value
    Decimal quantidade;
    std::optional<Decimal> total;  // Null while no unit brought a value
};

// Makes null and empty text the same thing, so that the staged line holds null wherever the
// product has no data.
Valor limpo(const Valor& v)
{
    return v.ehNulo() || v.textoBruto().isEmpty() ? Valor() : v;
}

}  // namespace

// Reads every unit first and writes afterwards, so the work number is taken only once there are
// lines to store. Returns the work id, or 0 when nothing was staged, which happens for an empty
// list or when no unit has a service order. CANCELAR_ZXTEMP_RMX_CTRLEPF accepts that 0 and does
// nothing.
long long GRAVAR_ZXTEMP_RMX_CTRLEPF(const std::vector<UnidadeRemessa>& UNIDADES, const ContextoRemessa& CONTEXTO)
{
    if (UNIDADES.empty()) return 0;
    // Computed once, because the codes depend on the type, the regime and the two states, not on
    // the product. Every line of the invoice gets the same ones.
    const FiscalLinha fiscal = FISCAL_DA_LINHA(CONTEXTO.IDtCTRLEPF, CONTEXTO.cRT, CONTEXTO.UF_Orig, CONTEXTO.UF_Dest);
    const long long fornecedor = numero(CONTEXTO.CRS);

    // the lines, in order of the product's first unit
    std::vector<LinhaNota> linhas;
    // Maps a product to its position in `linhas`. The vector keeps the order of arrival, which the
    // map would lose, and a position stays valid when the vector grows, while a pointer to a line
    // would not.
    std::map<QString, std::size_t> porProduto;
    {
        // The enclosing block ends this connection's scope before the unit of work starts below.
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        for (const UnidadeRemessa& u : UNIDADES) {
            // The live test on the service row stands in the join, not in WHERE. A product without
            // a live row therefore still returns its unit, with a null value, instead of losing
            // it.
            G_SQL = QStringLiteral(
                "SELECT B.CODPROD, P.NOME_PRODUTO, P.NCM, P.ORIG, S.vPRODUTO, UC.uCOM, UT.uTRIB FROM os AS B "
                "LEFT JOIN sis_produto AS P ON P.CODPROD = B.CODPROD "
                "LEFT JOIN sis_produto_servico AS S ON S.CODPROD = B.CODPROD AND S.SIT_REG = 'E' "
                "LEFT JOIN fiscalztr_unidade_comercial AS UC ON UC.IduCOM = P.IduCOM "
                "LEFT JOIN fiscalztr_unidade_tributaria AS UT ON UT.IduTRIB = P.IduTRIB "
                "WHERE B.NR_OS = ?");
            Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::codigoOuNulo(u.OSADECLI)});
            if (rs.eof()) continue;  // no such service order: the unit is left out
            // Units whose service order has no product share the key "-" and so end up together in
            // one line.
            const QString chave = rs["CODPROD"].ehNulo() ? QStringLiteral("-") : rs["CODPROD"].textoBruto();
            const Valor valor = rs["vPRODUTO"];
            auto existente = porProduto.find(chave);
            // A further unit of a known product changes only quantity and total; part number,
            // purchase order and item stay those of the first unit. Three units worth 100 each
            // give quantity 3, unit value 100 and total 300.
            if (existente != porProduto.end()) {
                LinhaNota& l = linhas[existente->second];
                l.quantidade = l.quantidade + Decimal(1);
                // Starts from zero only when a value arrives, so a line whose units all lack a
                // value keeps no total instead of showing 0.
                if (!valor.ehNulo()) l.total = l.total.value_or(Decimal(0)) + valor.decimal();
                continue;
            }
            LinhaNota l;
            // Items count from 1 and are taken before the line is added: the first line sees an
            // empty vector and gets 1.
            l.item = static_cast<long long>(linhas.size()) + 1;
            l.CODPROD = limpo(rs["CODPROD"]);
            l.NCM = limpo(rs["NCM"]);
            l.uCOM = limpo(rs["uCOM"]);
            l.uTRIB = limpo(rs["uTRIB"]);
            l.xProd = limpo(rs["NOME_PRODUTO"]);
            l.orig = limpo(rs["ORIG"]);
            l.PN_CLIENTE = plataforma::regras::textoOuNulo(u.PN_CLIENTE);
            // A supplier whose PARTCOD is "S" is sent the customer's part number as the product
            // code; any other value sends the unit's own CODIGO.
            l.cProd = CONTEXTO.PARTCOD == QLatin1String("S") ? u.PN_CLIENTE : u.CODIGO;
            l.xped = plataforma::regras::textoOuNulo(u.OCF);
            l.NitemPed = plataforma::regras::textoOuNulo(u.ITEM_OCF);
            l.vUnitario = valor.ehNulo() ? Valor() : Valor(valor.decimal());
            l.quantidade = Decimal(1);
            if (!valor.ehNulo()) l.total = valor.decimal();

            // the contributor's additional data of the product (and of the supplier, when chosen)
            QString sql = QStringLiteral(
                "SELECT PN_CLIENTE, infAdCompl FROM ctrlepf_dadosad_contribuinte WHERE SIT_REG = 'E' AND PRNF = 18");
            Parametros valores;
            // Each filter is added only when its value is known, and its value is pushed in the
            // same branch so that the question marks and the values keep matching.
            if (!l.CODPROD.ehNulo()) {
                sql += QStringLiteral(" AND CODPROD = ?");
                valores.push_back(l.CODPROD);
            }
            if (fornecedor != 0) {
                sql += QStringLiteral(" AND cFOR = ?");
                valores.push_back(fornecedor);
            }
            G_SQL = sql;
            Recordset ad = G_CONEXAO.consultar(G_SQL, valores);
            // Only the first row found is used, and only when it carries a text. The part number
            // comes from that row, not from the unit: X10 with the text LOTE A gives "PN
            // CLIENTE.:X10-LOTE A".
            if (!ad.eof() && !ad["infAdCompl"].ehNulo())
                l.infAdProd = QStringLiteral("PN CLIENTE.:") + ad["PN_CLIENTE"].textoBruto() + QStringLiteral("-") +
                              ad["infAdCompl"].textoBruto();
            // The size is read before push_back, when it equals the index the new line is about to
            // take. With the two calls swapped, later units would be added to a position past
            // their line.
            porProduto.emplace(chave, linhas.size());
            linhas.push_back(l);
        }
    }
    // Units were given, but none had a service order. Leaving here avoids using up a work number
    // for nothing.
    if (linhas.empty()) return 0;

    // the work id under the numbering lock, and the lines, in one unit of work
    db::UnidadeTrabalho unidade;
    const long long id = services::BUSCAR_ULTIMO_NUMERO(QStringLiteral("TEMPRMX_CTRLEPF"));
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const LinhaNota& l : linhas) {
        // A line that gathered no value is written with a null total, as its unit value is.
        const Valor total = l.total ? Valor(*l.total) : Valor();
        // Commercial and taxable quantity receive the same number, and so do the two unit values.
        // vProd and vNF both receive the line total, since freight, insurance, discount and other
        // costs are written as null. The tax bases and amounts are null too; only the codes of
        // ICMS, PIS and COFINS are staged.
        G_SQL = QStringLiteral(
            "INSERT INTO zxtemp_rmx_ctrlepf (IDrmx, Item, OP_CTRL, infAdProd, NCM, uCOM, uTRIB, qCom, qTrib, CODPROD, "
            "PN_CLIENTE, cPROD, xProd, CFOP, vUnCom, vUnTrib, vProd, vFrete, vSeguro, vDesc, vOutros, vNF, INDTOT, "
            "XPED, NitemPed, orig, IDcstICMS, vBC_ICMS, vICMS, pICMS, pRedBC_ICMS, vDesonICMS, vBC_IST, vIST, "
            "IDcstIPI, vBC_IPI, pIPI, IDcstPIS, vBC_PIS, vPIS, vPISST, IDcstCOFINS, vBC_COFINS, vCOFINS, vCOFINSST, "
            "SIT_REG) VALUES (?, ?, 'REMESSA', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, NULL, ?, "
            "'1', ?, ?, ?, ?, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ?, NULL, NULL, NULL, ?, "
            "NULL, NULL, NULL, 'E')");
        // The values follow the question marks of the statement, which skips the columns written
        // as constants or null. A new bound column needs its mark and its value at the same
        // position in both lists.
        G_CONEXAO.executar(G_SQL, {id,
                                   l.item,
                                   l.infAdProd,
                                   l.NCM,
                                   l.uCOM,
                                   l.uTRIB,
                                   l.quantidade,
                                   l.quantidade,
                                   l.CODPROD,
                                   l.PN_CLIENTE,
                                   l.cProd,
                                   l.xProd,
                                   plataforma::regras::textoOuNulo(fiscal.CFOP),
                                   l.vUnitario,
                                   l.vUnitario,
                                   total,
                                   total,
                                   l.xped,
                                   l.NitemPed,
                                   l.orig,
                                   plataforma::regras::textoOuNulo(fiscal.IDcstICMS),
                                   plataforma::regras::textoOuNulo(fiscal.IDcstPis),
                                   plataforma::regras::textoOuNulo(fiscal.IDcstCofins)});
    }
    // The id is returned only after this commit. If an insert throws, the commit is not reached
    // and the caller gets no id for a half-written set of lines.
    unidade.commit();
    return id;
}

namespace {

// The staged lines of work id IDRMX by item (every column of the table), with their product's
// CODIGO, NOME_PRODUTO, EXTIPI, CEST, GENERO, ORIG_PRODUTO, item type TITEN and first customer part
// number PN_PRODUTO (one row per line, however many part numbers the product has).
Recordset LER_ZXTEMP_RMX_CTRLEPF(long long IDRMX)
{
    // A.* brings the staged columns under their own names, so the product's orig is renamed to
    // ORIG_PRODUTO to keep it apart from the staged orig. The product is left-joined, which keeps
    // a line staged without CODPROD.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.*, P.CODIGO, P.NOME_PRODUTO, P.EXTIPI, P.CEST, P.GENERO, P.orig AS ORIG_PRODUTO, P2.TITEN, "
            "(SELECT P1.PN_CLIENTE FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD = A.CODPROD "
            "ORDER BY P1.cPNCLIENTE LIMIT 1) AS PN_PRODUTO FROM zxtemp_rmx_ctrlepf AS A "
            "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN WHERE A.IDrmx = ? ORDER BY A.Item"),
        {IDRMX});
}

}  // namespace

namespace {

// Display masks: unit values show four decimals, while totals, taxes and rates show two.
constexpr const char* UNITARIO = "##,###,##0.0000";
constexpr const char* VALOR = "##,###,##0.00";
constexpr const char* IMPOSTO = "###,###,##0.00";
constexpr const char* TAXA = "##0.00";
// Each entry gives the heading, the source column, the mask, the width and the alignment.
// LER_LINHAS_PRENOTA walks this table to build its cells, so adding an entry adds the heading and
// the cell together. The source must be a column that LER_ZXTEMP_RMX_CTRLEPF returns. Headings may
// repeat: "ICMS" stands over both the code and the amount, and only the source tells them apart.
const ColunaPedido COLUNAS_PEDIDO[] = {
    {"ITEM", "Item", nullptr, 900, 4},
    {"CODIGO", "CODIGO", nullptr, 900, 1},
    {"NOME DO PRODUTO", "NOME_PRODUTO", nullptr, 3500, 1},
    {"PN CLIENTE", "PN_PRODUTO", nullptr, 1400, 1},
    {"QTDE", "qCom", nullptr, 900, 4},
    {"uCOM", "uCOM", nullptr, 900, 4},
    {"QTDE_TRIB", "qTrib", nullptr, 1400, 4},
    {"uTRIB", "uTRIB", nullptr, 900, 4},
    {"NCM", "NCM", nullptr, 1800, 4},
    {"VL.UNITARIO", "vUnCom", UNITARIO, 1800, 4},
    {"VL.UNITRIB", "vUnTrib", UNITARIO, 1800, 4},
    {"VL.TOTAL", "vProd", VALOR, 1800, 4},
    {"INFO ADICIONAL", "infAdProd", nullptr, 6000, 4},
    {"CODPROD", "CODPROD", nullptr, 1000, 4},
    {"VL.FRETE", "vFrete", VALOR, 1800, 4},
    {"VL.SEGURO", "vSeguro", VALOR, 1800, 4},
    {"VL.DESC", "vDesc", VALOR, 1800, 4},
    {"VL.OUTROS", "vOutros", VALOR, 1800, 4},
    {"EXTIPI", "EXTIPI", nullptr, 800, 4},
    {"CEST", "CEST", nullptr, 1000, 4},
    {"GENERO", "GENERO", nullptr, 1000, 4},
    {"Titem", "TITEN", nullptr, 700, 4},
    {"Origem", "ORIG_PRODUTO", nullptr, 700, 4},
    {"ICMS", "IDcstICMS", nullptr, 800, 4},
    {"BC.ICMS", "vBC_ICMS", IMPOSTO, 1800, 4},
    {"ICMS", "vICMS", IMPOSTO, 1800, 4},
    {"BC.ICMS ST", "vBC_IST", IMPOSTO, 1800, 4},
    {"ICMS ST", "vIST", IMPOSTO, 1800, 4},
    {"ICMS DESON", "vDesonICMS", IMPOSTO, 1800, 4},
    {"BC PIS", "vBC_PIS", IMPOSTO, 1800, 4},
    {"PIS", "vPIS", IMPOSTO, 1800, 4},
    {"PIS ST", "vPISST", IMPOSTO, 1800, 4},
    {"BC COFINS", "vBC_COFINS", IMPOSTO, 1800, 4},
    {"COFINS", "vCOFINS", IMPOSTO, 1800, 4},
    {"COFINS ST", "vCOFINSST", IMPOSTO, 1800, 4},
    {"IPI", "vIPI", IMPOSTO, 1800, 4},
    {"CFOPS", "CFOP", nullptr, 800, 4},
    {"pICMS", "pICMS", TAXA, 800, 4},
    {"pRedICMS", "pRedBC_ICMS", TAXA, 1000, 4},
    {"pIPI", "pIPI", TAXA, 800, 4},
    {"cEan", "cEan", nullptr, 1000, 4},
    {"cEanTrib", "cEanTrib", nullptr, 1000, 4},
    {"vServ", "vServ", VALOR, 1500, 4},
    {"vVda", "vVda", VALOR, 1500, 4},
    {"vFAT", "vFat", VALOR, 1500, 4},
};

}  // namespace

std::span<const ColunaPedido> COLUNAS_PEDIDO_REMESSA()
{
    // The span points at the file's constant table, so it stays valid for the whole run and the
    // caller has nothing to release.
    return COLUNAS_PEDIDO;
}

LinhasPrenota LER_LINHAS_PRENOTA(long long IDRMX)
{
    LinhasPrenota l;
    for (Recordset rs = LER_ZXTEMP_RMX_CTRLEPF(IDRMX); !rs.eof(); rs.moveNext()) {
        // Adds up the units of the whole invoice, not its lines: two lines with 3 and 2 units give
        // 5.
        l.quantidade += rs["qCom"].decimal();
        LinhaPrenota linha{rs["ITEM"].texto(), {}};
        for (const ColunaPedido& col : COLUNAS_PEDIDO) {
            const Valor& v = rs[col.origem];
            // A null value skips the number formatting, and so does a column without a mask. Only
            // a masked column that has a value is read as a decimal, so a mask must not be given
            // to a text column.
            linha.celulas << (v.ehNulo() || !col.mascara ? v.texto()
                                                         : texto::formatar(v.decimal(), QString::fromLatin1(col.mascara)));
        }
        l.linhas.push_back(linha);
    }
    return l;
}

void CANCELAR_ZXTEMP_RMX_CTRLEPF(long long IDRMX)
{
    // 0 is what the staging returns when it stored nothing, so there are no lines to cancel.
    if (IDRMX == 0) return;
    // The lines are marked and not deleted, and all lines of the work id are marked at once.
    services::executarMeridano(QStringLiteral("UPDATE zxtemp_rmx_ctrlepf SET SIT_REG = 'X' WHERE IDrmx = ?"), {IDRMX});
}

std::optional<ParteRemessa> BUSCAR_PARTE_REMESSA(const QString& TIPO, const QString& RAZAO_SOCIAL)
{
    const Recordset rs = LER_PARTE_REMESSA(TIPO, RAZAO_SOCIAL);
    if (rs.eof()) return std::nullopt;
    // Keeps a null column apart from an empty one. CMZ and ETIQUETA need this because the caller
    // may have to know that the party has none; the other columns are handed over as plain texts.
    const auto talvez = [&rs](const char* c) -> std::optional<QString> {
        if (rs[c].ehNulo()) return std::nullopt;
        return TEXTO_COLUNA(rs, c);
    };
    return ParteRemessa{
        TEXTO_COLUNA(rs, "CRS"), TEXTO_COLUNA(rs, "IDtRS"), TEXTO_COLUNA(rs, "IDcRS"), TEXTO_COLUNA(rs, "RAZAO_SOCIAL"),
        talvez("CMZ"),           talvez("ETIQUETA")};
}

QStringList EnvioRemessa::celulas() const
{
    // The order is that of the grid's columns. The codes read along with the dispatch are not
    // among the cells.
    return {NR_ENVIO, TIPO_RS,    RAZAO_SOCIAL, DT_EM,    TIPO_CTRLEPF, OCF,         ITEM,           ModFrete,
            MODALIDADE_FRETE, cFrete, NOME_FRETE, TIPO_CTRLS, TIPO_EMB, QTD_VOL, TIPO_COLETA, cTP, TRANSPORTADORA,
            SIT_ECTRLEPF};
}

// Gives one entry per row read, so a dispatch linked to two purchase orders appears twice with the
// same volumes. Adding up volumes over the entries would count that dispatch twice.
std::vector<EnvioRemessa> ENVIOS_DA_REMESSA(long long CRS, const QString& IDtCTRLEPF)
{
    std::vector<EnvioRemessa> envios;
    for (Recordset rs = LER_ENVIOS_REMESSA(CRS, IDtCTRLEPF); !rs.eof(); rs.moveNext()) {
        const Valor& volumes = rs["QTD_VOL"];
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // The fields are filled by position, so this order must follow the struct. The volume
        // count goes in twice: as a whole number for the grid, and in the nested group beside the
        // codes as a text without decimals, which is empty when the column is null.
        envios.push_back({t("NR_ENVIO"), t("TIPO_RS"), t("RAZAO_SOCIAL"), t("DT_EM"), t("TIPO_CTRLEPF"), t("OCF"),
                          t("ITEM"), t("ModFrete"), t("MODALIDADE_FRETE"), t("cFrete"), t("NOME_FRETE"),
                          t("TIPO_CTRLS"), t("TIPO_EMB"),
                          volumes.ehNulo() ? volumes.texto() : QString::number(volumes.decimal().paraInteiro()),
                          t("TIPO_COLETA"), t("cTP"), t("TRANSPORTADORA"), t("SIT_ECTRLEPF"),
                          {t("IDtCTRLS"), t("IDtEMB"), t("TTCM"),
                           volumes.ehNulo() ? QString() : volumes.decimal().textoPonto(0)}});
    }
    return envios;
}

}  // namespace external_repair
