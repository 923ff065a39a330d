#include "consulta_ctrlepf.h"

#include "services/filtro_data.h"

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace external_repair {

using plataforma::Valor;
using plataforma::db::Recordset;
using services::grade::CENTRO;
using services::grade::Coluna;
using services::grade::ESQUERDA;

namespace {

const QString DATA_VAZIA = QStringLiteral("__/__/____");

// A condition and its value appended to the statement being built.
void condicao(const QString& texto, const Valor& valor)
{
    G_SQL += QStringLiteral(" AND ") + texto + QStringLiteral(" = ?");
    G_SQL_VALORES.push_back(valor);
}

void nada()
{
    G_SQL += QStringLiteral(" AND 1 = 0");
}

// A typed or stored whole number compared as a number; a text that is none matches nothing.
void numero(const QString& coluna, const QString& texto)
{
    const auto n = plataforma::texto::lerInteiro(texto);
    if (!n) return nada();
    condicao(coluna, *n);
}

// A typed date "dd/mm/yyyy"; one that is no date matches nothing.
void data(const QString& coluna, const QString& texto)
{
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return nada();
    condicao(coluna, d);
}

QString textoDe(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto();
}

QString dataDe(const Valor& v)
{
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString diasAte(const Valor& v, const QDate& hoje)
{
    if (v.ehNulo()) return {};
    return QString::number(v.data().daysTo(hoje));
}

QString nota(const Valor& numero_, const QString& separador, const Valor& dia)
{
    const QString n = numero_.ehNulo() ? QString() : plataforma::texto::formatarTexto(numero_.texto(), "000000000");
    return n + separador + dataDe(dia);
}

}  // namespace

const RelatorioCtrlepf& RELATORIO_CTRLEPF(const QString& cREL)
{
    const QString EMISSAO = QStringLiteral("Data Emissão"), RENESSA = QStringLiteral("Data NFe Renessa"),
                  RETORNO = QStringLiteral("Data NFe Retorno");
    const QString CTRLEPF = QStringLiteral("CTRLEPF"), OS = QStringLiteral("Ordem Serviço");
    static const RelatorioCtrlepf r130{{EMISSAO, QStringLiteral("Data NFe Entrada"), RENESSA},
                                       {CTRLEPF, QStringLiteral("Produto"), OS}, true, true, ListaCtrlepf::Pendencia};
    static const RelatorioCtrlepf r131{{EMISSAO, RENESSA, RETORNO}, {CTRLEPF, OS}, false, true, ListaCtrlepf::Pendencia};
    static const RelatorioCtrlepf r132{{EMISSAO, QStringLiteral("Data NFe Saida")}, {CTRLEPF, OS}, false, true,
                                       ListaCtrlepf::Geral};
    static const RelatorioCtrlepf r133{{EMISSAO, RENESSA, RETORNO, QStringLiteral("Data NFe Fatura")}, {CTRLEPF, OS},
                                       false, false, ListaCtrlepf::Geral};
    static const RelatorioCtrlepf outro{r132.datas, r132.ordens, false, false, ListaCtrlepf::Nenhuma};
    if (cREL == QLatin1String("130")) return r130;
    if (cREL == QLatin1String("131")) return r131;
    if (cREL == QLatin1String("132")) return r132;
    if (cREL == QLatin1String("133")) return r133;
    return outro;
}

QString ORDEM_RELATORIO_CTRLEPF(bool fornecedor, bool documento, bool produto)
{
    QStringList partes;
    if (fornecedor) partes << QStringLiteral("RAZAO");
    if (documento) partes << QStringLiteral("NOTA");
    if (produto) partes << QStringLiteral("PRODUTO");
    return partes.isEmpty() ? QStringLiteral("GERAL") : partes.join('+');
}

QString COLUNA_DATA_CTRLEPF(const QString& FILTRO, const QString& FORMA)
{
    if (FILTRO == QStringLiteral("Data Emissão"))
        return FORMA == QLatin1String("PERIODO") ? QStringLiteral("B.DT_EM") : QStringLiteral("A.DT_EM");
    if (FILTRO == QLatin1String("Data NFe Entrada")) return QStringLiteral("BF.DT_NFE");
    if (FILTRO == QLatin1String("Data NFe Renessa") || FILTRO == QLatin1String("Data NFe Saida"))
        return QStringLiteral("NR.DT_DF");
    if (FILTRO == QLatin1String("Data NFe Retorno")) return QStringLiteral("A.DT_NFR");
    if (FILTRO == QLatin1String("Data NFe Fatura")) return QStringLiteral("A.DT_NFFat");
    return {};
}

void MONTAR_CONDICAO_DATA_CTRLEPF(const FiltroConsultaCtrlepf& f)
{
    const QString coluna = COLUNA_DATA_CTRLEPF(f.FILTRO, f.FORMA);
    if (coluna.isEmpty()) return;
    if (f.FORMA != QLatin1String("DIA/MES/ANO") && f.FORMA != QLatin1String("MES/ANO") &&
        f.FORMA != QLatin1String("PERIODO"))
        return;
    services::MONTAR_FILTRO_DATA_COLUNA(coluna, f.FORMA, f.DATA, f.INICIO, f.FIM);
}

void MONTAR_CONDICOES_FILTROS_CTRLEPF(const FiltroConsultaCtrlepf& f)
{
    if (!f.FORNECEDOR.isEmpty() && !f.cFor.isEmpty()) numero(QStringLiteral("E1.cRS"), f.cFor);
    if (!f.CLIENTE.isEmpty() && !f.CRS.isEmpty()) numero(QStringLiteral("F.cRS"), f.CRS);
    if (!f.RMR.trimmed().isEmpty()) numero(QStringLiteral("A.RMR"), f.RMR);
    if (!f.NR_CTRLEPF.trimmed().isEmpty()) numero(QStringLiteral("A.NR_CTRLEPF"), f.NR_CTRLEPF);
    if (!f.IDtCTRLEPF.isEmpty()) numero(QStringLiteral("A.IDtCTRLEPF"), f.IDtCTRLEPF);
    if (!f.cCSF.isEmpty()) numero(QStringLiteral("A.cCSF"), f.cCSF);
    if (!f.NR_ENVIO.trimmed().isEmpty()) numero(QStringLiteral("A.NR_ENVIO"), f.NR_ENVIO);
    if (!f.sREP.isEmpty()) numero(QStringLiteral("A.sRep"), f.sREP);
    if (!f.NR_OS.trimmed().isEmpty()) numero(QStringLiteral("A.NR_OS"), f.NR_OS);
    if (!f.SERIE_PECA.trimmed().isEmpty()) condicao(QStringLiteral("B.SERIE_PECA"), f.SERIE_PECA);
    if (!f.CTRL_INTERNO.trimmed().isEmpty()) condicao(QStringLiteral("B.CTRL_INTERNO"), f.CTRL_INTERNO);
    if (!f.SERIAL_CLIENTE.trimmed().isEmpty()) condicao(QStringLiteral("B.SERIAL_CLIENTE"), f.SERIAL_CLIENTE);
    if (!f.CCSP.isEmpty()) numero(QStringLiteral("B.CCSP"), f.CCSP);
    if (!f.DOCFISCAL.isEmpty()) numero(QStringLiteral("NR.NR_DF"), f.DOCFISCAL);
    // the remittance document's date is looked for in the entry note's date, as the list always did
    if (!f.DT_DOCFISCAL.isEmpty() && f.DT_DOCFISCAL != DATA_VAZIA) data(QStringLiteral("BF.DT_NFE"), f.DT_DOCFISCAL);
    if (!f.NR_NFR.isEmpty()) numero(QStringLiteral("A.NR_NFR"), f.NR_NFR);
    if (!f.DT_NFR.isEmpty() && f.DT_NFR != DATA_VAZIA) data(QStringLiteral("A.DT_NFR"), f.DT_NFR);
    if (!f.NR_NFFAT.isEmpty()) numero(QStringLiteral("A.NR_NFFat"), f.NR_NFFAT);
    if (!f.DT_NFFAT.isEmpty() && f.DT_NFFAT != DATA_VAZIA) data(QStringLiteral("A.DT_NFFat"), f.DT_NFFAT);
    if (!f.NFE.isEmpty()) numero(QStringLiteral("BF.NR_NFE"), f.NFE);
    if (!f.DT_NFE.isEmpty() && f.DT_NFE != DATA_VAZIA) data(QStringLiteral("BF.DT_NFE"), f.DT_NFE);
    if (!f.CODPROD.isEmpty()) numero(QStringLiteral("B.CODPROD"), f.CODPROD);
    if (f.SETOR != QLatin1String("TODOS") && f.cSetor) condicao(QStringLiteral("P.cSetor"), *f.cSetor);
    if (!f.SPS.isEmpty()) numero(QStringLiteral("A.SPS"), f.SPS);
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS")) condicao(QStringLiteral("B.SIT_ITEM"), f.SIT_ITEM);
}

QString ORDEM_CONSULTA_CTRLEPF(const QString& ORDENAR)
{
    if (ORDENAR == QStringLiteral("Ordem Serviço")) return QStringLiteral(" ORDER BY A.NR_OS");
    if (ORDENAR == QLatin1String("CTRLEPF")) return QStringLiteral(" ORDER BY A.NR_CTRLEPF");
    if (ORDENAR == QLatin1String("Produto")) return QStringLiteral(" ORDER BY P.NOME_PRODUTO");
    return {};
}

QString JUNCOES_CONSULTA_CTRLEPF()
{
    return QStringLiteral(
        " FROM os_ctrlepf A"
        " LEFT JOIN os_ctrlepf_ztrccsf A1B ON A1B.cCSF = A.cCSF"
        " LEFT JOIN os_ctrlepf_ztrposreparo A1C ON A1C.sREP = A.sREP"
        " LEFT JOIN OS B ON B.NR_OS = A.NR_OS"
        " LEFT JOIN fiscal_lfrelretorno BF ON BF.NR_OS = A.NR_OS"
        " LEFT JOIN fin_occ BF1 ON BF1.NR_OCC = BF.NR_OCC"
        " LEFT JOIN fiscal_arqlf_arqentrada FL ON FL.RMR = B.RMR"
        " LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = FL.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = FL.NR_FISCAL"
        " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD"
        " LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = B.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor"
        " LEFT JOIN sis_rs_cliente R ON R.cRS = F.cRS"
        " LEFT JOIN OSZTR_CONTA K ON K.cCSP = B.cCSP"
        " LEFT JOIN os_arquivo_posicao B1 ON B1.NR_OS = A.NR_OS"
        " LEFT JOIN os_ctrlepf_envio E1 ON E1.NR_ENVIO = A.NR_ENVIO"
        " LEFT JOIN sis_rs_fornecedor EF ON EF.cRS = E1.cRS"
        " LEFT JOIN os_ctrlepf_rmt E2 ON E2.NR_RMT = A.NR_RMT"
        " LEFT JOIN fiscal_arqlf_arqsaida FR ON FR.RMX = E2.RMX"
        " LEFT JOIN fiscal_arqlf_nfe_proprio NR ON NR.NR_FISCAL = FR.NR_FISCAL"
        " LEFT JOIN derec_ctrls_arqpedido B4 ON B4.NR_FISCAL = FR.NR_FISCAL"
        " LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
        " LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
        " LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM"
        " LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS");
}

Recordset LISTAR_PDCIA_CTRLEPF(const FiltroConsultaCtrlepf& f)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL_VALORES.clear();
    G_SQL = QStringLiteral(
                "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.PROTOCOLO, A.sRep, A.cCSF, A.FORNECEDOR_INFORMOU, "
                "A.DT_EM, A.HR_EM, A.NR_ENVIO, A.SPS, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, B.CCSP, B.CODPROD, "
                "B.CTRL_INTERNO, B.SERIE_PECA, B.SERIAL_CLIENTE, B.DM, B.SIT_ITEM, BF.RMR, BF.NR_NFE, BF.DT_NFE, "
                "BF.NR_OCC, BF1.OCC, FL.NR_FISCAL, F.IDtRS, F.cRS, F.CMZ, F3.NR_FISCAL AS PRENFE, P.CODIGO, "
                "P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, B1.SPS AS SSERV, "
                "E1.NR_ENVIO, E1.IDtRS AS IDtFOR, E1.cRS AS cFOR, E1.CMZ AS CMZFOR, EF.RAZAO_SOCIAL AS FORNECEDOR, "
                "E2.NR_RMT, E2.RMX, FR.NR_FISCAL, NR.NR_DF AS NR_NFRMT, NR.DT_DF AS DT_NFRMT, B4.NR_CTRLS, "
                "B5.IDtCTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, Z.STATUS") +
            JUNCOES_CONSULTA_CTRLEPF() + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    if (f.cREL == QLatin1String("130")) G_SQL += QStringLiteral(" AND A.SPS BETWEEN 380 AND 383");
    else if (f.cREL == QLatin1String("131")) G_SQL += QStringLiteral(" AND A.SPS BETWEEN 384 AND 399");
    MONTAR_CONDICAO_DATA_CTRLEPF(f);
    MONTAR_CONDICOES_FILTROS_CTRLEPF(f);
    G_SQL += ORDEM_CONSULTA_CTRLEPF(f.ORDENAR);
    return G_CONEXAO.consultar(G_SQL, G_SQL_VALORES);
}

std::span<const Coluna> COLUNAS_PDCIA_CTRLEPF()
{
    constexpr int ESQ_BAIXO = 2;  // left, bottom
    static const Coluna colunas[] = {
        {"ITEM", 900, CENTRO},          {"OS", 1000, CENTRO},
        {"CTRLEPF", 1000, ESQUERDA},    {"DESCRICAO PRODUTO", 5000, ESQUERDA},
        {"PN CLIENTE", 1500, ESQUERDA}, {"SERIE", 2500, ESQ_BAIXO},
        {"CTRLI", 1000, CENTRO},        {"SERIAL CLIENTE", 1500, CENTRO},
        {"RMR/PRNFE", 1200, CENTRO},    {"NOTA ENTRADA", 2000, CENTRO},
        {"RAZÃO SOCIAL", 5000, ESQUERDA}, {"CCSP", 700, CENTRO},
        {"SITUAÇÃO DO ITEM", 1800, CENTRO}, {"ORDEM COMPRA", 1800, CENTRO},
        {"SETOR", 900, CENTRO},         {"SServ", 700, CENTRO},
        {"DIAS", 700, CENTRO},          {"ENVIO", 1000, CENTRO},
        {"FORNECEDOR", 5000, ESQUERDA}, {"RMX", 1200, CENTRO},
        {"NR FISCAL", 900, CENTRO},     {"RMT", 900, CENTRO},
        {"NOTA REMESSA", 2000, CENTRO}, {"NR_CTRLS", 1200, CENTRO},
        {"NR_ERM", 1000, CENTRO},       {"DT_ERM", 1200, CENTRO},
        {"DT EM", 1200, ESQUERDA},      {"DIAS FOR", 1200, ESQUERDA},
        {"STATUS DO PROCESSO", 10000, ESQUERDA},
    };
    return colunas;
}

QStringList CELULAS_PDCIA_CTRLEPF(const Recordset& rs, const QDate& hoje)
{
    return {
        textoDe(rs["NR_OS"]),
        textoDe(rs["NR_CTRLEPF"]),
        textoDe(rs["NOME_PRODUTO"]),
        textoDe(rs["PN_CLIENTE"]),
        textoDe(rs["SERIE_PECA"]),
        textoDe(rs["CTRL_INTERNO"]),
        textoDe(rs["SERIAL_CLIENTE"]),
        textoDe(rs["RMR"]),
        rs["DT_NFE"].ehNulo() ? QString() : nota(rs["NR_NFE"], QStringLiteral(" - "), rs["DT_NFE"]),
        textoDe(rs["RAZAO_SOCIAL"]),
        textoDe(rs["CCSP"]),
        textoDe(rs["SIT_ITEM"]),
        textoDe(rs["OCC"]),
        textoDe(rs["NOME_SETOR"]),
        textoDe(rs["SSERV"]),
        diasAte(rs["DT_EM"], hoje),
        textoDe(rs["NR_ENVIO"]),
        textoDe(rs["FORNECEDOR"]),
        textoDe(rs["RMX"]),
        textoDe(rs["NR_FISCAL"]),
        textoDe(rs["NR_RMT"]),
        rs["NR_NFRMT"].ehNulo() ? QString() : nota(rs["NR_NFRMT"], QStringLiteral("-"), rs["DT_NFRMT"]),
        textoDe(rs["NR_CTRLS"]),
        textoDe(rs["NR_ERM"]),
        dataDe(rs["DT_FIN"]),
        dataDe(rs["DT_EM"]),
        diasAte(rs["DT_FIN"], hoje),
        textoDe(rs["STATUS"]),
    };
}

QDate HOJE_CONSULTA_CTRLEPF()
{
    const QDate d = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : plataforma::sistema::hoje();
}

}  // namespace external_repair
