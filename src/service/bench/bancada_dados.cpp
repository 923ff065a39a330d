/*
 * Reads one order, or the master of a production order, and turns the row into a struct of
 * optional values. Each public reader runs its query from the unnamed namespace, returns nothing
 * when there is no row, and otherwise copies the columns across by name. The column names in the
 * SELECT and those in the copying code therefore form a pair that must change together.
 */
#include "bancada_dados.h"

#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"

#include "platform/regras.h"
#include "services/colunas_equipamento.h"
#include "services/meridano.h"
#include "services/portoes.h"

namespace service {

using plataforma::db::Recordset;

namespace {

// Just the order itself is required: everything else hangs on LEFT JOINs, so an order without a
// ticket, position or call card still gives its row, with Null in those columns. A condition on a
// joined table placed in the WHERE would lose such orders.
Recordset CARREGAR_OS_BANCADA(long long NR_OS)
{
    // The <=> comparison gives 1 or 0 even against Null, so sorting it in descending order puts
    // matches first. If a situation has names under accounts 3 and 7 and the order's account is 7,
    // the name of 7 is taken; for an order of account 9 the live rows come first, then account 3
    // before 7. Descending dates leave Null last, so an order's recorded work periods come before
    // an empty one. The single ? is the order number; another placeholder would need its value
    // added to the list at the end.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, A.DT_EM, A.HR_EM, U.NOME AS FUNCIONARIO_RCBTO, F.NRFE, "
            "B.CF_TEC, UT.NOME AS NOME_TECNICO, B.S_PROD, SP.SITUACAO AS STATUS_PRODUTO, B.SIT_OS, "
            "SO.SITUACAO AS STATUS_OS, B.SPS, Z.STATUS AS STATUS_MERIDANO, T.DT_ITEC, T.HR_ITEC, "
            "C.IDtRS, C.CRS, C.CMZ, C.NR_NFE, C.DT_NFE, CL.RAZAO_SOCIAL, IB.IBM, ZU.ZUZIV, FS.IDtOpFiscal, "
            "FC.TPPROD, FC.NR_CHDO, FC.SERIE_EQPTO, FC.TEC_MATR, FC.DATA AS DATA_FICHA, FC.USO_REP, R.PN_DIVERGE, "
            "D.NOME_CCSP, D.CS, SV.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, P.cSetor, ") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("PS.EQP")) + QStringLiteral(" AS EQP, PS.PM, ST.NOME_SETOR, "
            "G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G.CTR, G.NDF, G.CTRLEPF, "
            // the unit's external-repair record: the live one, else the last one closed
            "COALESCE((SELECT E.NR_CTRLEPF FROM os_ctrlepf E WHERE E.NR_OS = A.NR_OS AND E.SIT_REG <> 'X' "
            " ORDER BY E.SIT_REG <=> 'E' DESC, E.NR_CTRLEPF DESC LIMIT 1), G.NR_CTRLEPF) AS NR_CTRLEPF, "
            "(SELECT X.NOME_STS FROM osztr_sts X WHERE X.STS = G.STS "
            " ORDER BY X.CCSP <=> A.CCSP DESC, X.SIT_REG <=> 'E' DESC, X.CCSP LIMIT 1) AS NOME_STS, "
            "(SELECT Y.NOME_CTR FROM osztr_solucaotecnica Y WHERE Y.CTR = G.CTR "
            " ORDER BY Y.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_CTR, "
            "J.PN_CLIENTE, PN.PARTN "
            "FROM OS A "
            "LEFT JOIN os_fichaentrada F ON F.NR_OS = A.NR_OS "
            "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN osztr_sitproduto SP ON SP.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos SO ON SO.SIT_OS = B.SIT_OS "
            "LEFT JOIN OS_ARQUIVO_SERVICO_relfichatecnica T ON T.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_lfrelretorno C ON C.NR_OS = A.NR_OS "
            "LEFT JOIN SIS_RS_CLIENTE CL ON CL.CRS = C.CRS "
            "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM IB ON IB.CRS = C.CRS "
            "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_ZUZIV ZU ON ZU.CRS = C.CRS "
            "LEFT JOIN sis_rs_cliente_financeiro_fatserv FS ON FS.cRS = C.CRS "
            "LEFT JOIN OS_FICHACLIENTE FC ON FC.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ARQUIVO_RESTRICAO R ON R.NR_OS = A.NR_OS "
            "LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP "
            "LEFT JOIN osztr_servico SV ON SV.CS = D.CS "
            "LEFT JOIN sis_produto P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN sis_produto_servico PS ON PS.CODPROD = A.CODPROD "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor ST ON ST.cSetor = P.cSetor "
            "LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS "
            "LEFT JOIN sis_produto_PNCLIENTE J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN sis_produto_partn PN ON PN.cPARTN = J.cPARTN "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
            "LEFT JOIN sis_srs_usuario UT ON UT.CUS = B.CF_TEC "
            "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
            "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
            "ORDER BY T.DT_ITEC DESC, T.HR_ITEC DESC, J.cPNCLIENTE, F.NRFE, C.IDpRnf LIMIT 1"),
        {NR_OS});
}

Recordset BUSCAR_OS_MESTRE(long long NR_OIP)
{
    // Links that are not live are sorted behind, not filtered out. With links to 500 (not live),
    // 620 and 700 (both live) the answer is 620; if 500 were the sole link, it would be returned.
    // The position is a LEFT JOIN, so a master without one comes back with a Null SPS.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A2.SPS FROM OS_REL_OIP A LEFT JOIN OS A1 ON A1.NR_OS = A.NR_OS "
            "LEFT JOIN os_arquivo_posicao A2 ON A2.NR_OS = A.NR_OS LEFT JOIN SIS_PRODUTO B ON B.CODPROD = A1.CODPROD "
            "WHERE A.NR_OIP = ? ORDER BY A.SIT_REG <=> 'E' DESC, A.NR_OS LIMIT 1"),
        {NR_OIP});
}

}  // namespace

std::optional<OsBancada> LER_OS_BANCADA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_BANCADA(NR_OS);
    // No row means that the number does not exist or that the order's SIT_REG is not 'E'; the
    // caller cannot tell the two apart.
    if (rs.eof()) return std::nullopt;
    OsBancada os;
    // Fills the part inherited from CabecalhoOs; the table below adds what OsBancada has of its
    // own.
    lido::cabecalhoOs(rs, os);
    // Each pair ties a result column to a text member. The names are those the SELECT gives out,
    // aliases included: FC.DATA is read as DATA_FICHA and Z.STATUS as STATUS_MERIDANO. A new text
    // member needs its column in the SELECT and its pair here.
    lido::textos(rs, os,
                 {{"PM", &OsBancada::PM},
                  {"PN_DIVERGE", &OsBancada::PN_DIVERGE},
                  {"IDtRS", &OsBancada::IDtRS},
                  {"NR_NFE", &OsBancada::NR_NFE},
                  {"DT_NFE", &OsBancada::DT_NFE},
                  {"IDtOpFiscal", &OsBancada::IDtOpFiscal},
                  {"ZUZIV", &OsBancada::ZUZIV},
                  {"DT_EM", &OsBancada::DT_EM},
                  {"HR_EM", &OsBancada::HR_EM},
                  {"FUNCIONARIO_RCBTO", &OsBancada::FUNCIONARIO_RCBTO},
                  {"CF_TEC", &OsBancada::CF_TEC},
                  {"STATUS_PRODUTO", &OsBancada::STATUS_PRODUTO},
                  {"STATUS_OS", &OsBancada::STATUS_OS},
                  {"SPS", &OsBancada::SPS},
                  {"STATUS_MERIDANO", &OsBancada::STATUS_MERIDANO},
                  {"OBS_DEFAPRESENTADO", &OsBancada::OBS_DEFAPRESENTADO},
                  {"OBS_CONCLUIR", &OsBancada::OBS_CONCLUIR},
                  {"STS", &OsBancada::STS},
                  {"NOME_STS", &OsBancada::NOME_STS},
                  {"CTR", &OsBancada::CTR},
                  {"NOME_CTR", &OsBancada::NOME_CTR},
                  {"NDF", &OsBancada::NDF},
                  {"CTRLEPF", &OsBancada::CTRLEPF},
                  {"NR_CTRLEPF", &OsBancada::NR_CTRLEPF},
                  {"DT_ITEC", &OsBancada::DT_ITEC},
                  {"HR_ITEC", &OsBancada::HR_ITEC},
                  {"TPPROD", &OsBancada::TPPROD},
                  {"NR_CHDO", &OsBancada::NR_CHDO},
                  {"SERIE_EQPTO", &OsBancada::SERIE_EQPTO},
                  {"TEC_MATR", &OsBancada::TEC_MATR},
                  {"DATA_FICHA", &OsBancada::DATA_FICHA},
                  {"USO_REP", &OsBancada::USO_REP}});
    // CCSP is kept as a number, so it cannot go through the table of texts.
    os.CCSP = lido::inteiro(rs["CCSP"]);
    // Counted against today at the time of reading, so the figure ages if the struct is kept: an
    // order that entered three days ago reads 3 and is not updated tomorrow.
    os.DIAS_DESDE_ENTRADA = services::portoes::diasDesde(rs["DT_EM"], plataforma::regras::hoje());
    return os;
}

std::optional<OsMestre> LER_OS_MESTRE(long long NR_OIP)
{
    const Recordset rs = BUSCAR_OS_MESTRE(NR_OIP);
    if (rs.eof()) return std::nullopt;
    // A returned master may still lack its SPS, so callers must test that member separately from
    // the result itself.
    return OsMestre{lido::texto(rs["NR_OS"]), lido::texto(rs["SPS"])};
}

}  // namespace service
