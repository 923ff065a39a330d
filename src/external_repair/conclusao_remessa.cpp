#include "conclusao_remessa.h"
#include "prenota_remessa.h"

#include <QDate>
#include <QTime>

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "fiscal/item_fiscal.h"
#include "fiscal/relacao_protocolo.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/interno.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

namespace {


using plataforma::regras::agoraTexto;

// The shipment protocol: header, NF-e items from the staged lines, item rows, position.
long long gravarProtocolo(const ConclusaoRemessa& r, const QString& sps, const Valor& hoje, const Valor& usuario)
{
    Recordset itens = CONSULTAR_REMESSA(QStringLiteral("SELECT COUNT(*) AS N, SUM(qCom) AS Q FROM zxtemp_rmx_ctrlepf "
                                                       "WHERE IDrmx = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
                                        {r.IDRMX});
    const long long rmx = EXECUTAR_REMESSA(
        QStringLiteral("INSERT INTO DEREC_RMX (IDtRMX, IDtPSS, QTD_I, QTD_TotI, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, "
                       "SIT_REG) VALUES (3, 31, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {itens["N"].inteiro(), itens["Q"].ehNulo() ? Valor() : Valor(itens["Q"].decimal()), plataforma::regras::textoOuNulo(r.OBSERVACAO),
         usuario, hoje, agoraTexto(), plataforma::regras::codigoOuNulo(sps)});
    fiscal::GRAVAR_ITENS_NOTA_FISCAL(QStringLiteral("derec_rmx_arqpedido"), 6, r.IDRMX, rmx, sps.toLongLong());

    const long long total = static_cast<long long>(r.unidades.size());
    long long linha = 0;
    for (const UnidadeRemessa& u : r.unidades) {
        ++linha;
        const Valor os = plataforma::regras::codigoOuNulo(u.OSADECLI);
        EXECUTAR_REMESSA(
            QStringLiteral(
                "INSERT INTO DEREC_RMX_RELDADOS (RMX, VOL_TOTAL, VOL_NF, ITEM, SUBITEM, nVDA, NR_NFE, DT_NFE, vNFe, "
                "IDpRnf, OS_ADECLI, OS_UTIL, OS_SIS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, SIT_ITEM, RE, RMD, QTD_VOL, "
                "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, 0, NULL, NULL, NULL, NULL, ?, ?, ?, ?, ?, 1, 1, NULL, 2, 2, 1, "
                "?, 'E')"),
            {rmx, total, linha, linha, linha, os, os, os, plataforma::regras::codigoOuNulo(u.CODPROD), plataforma::regras::textoOuNulo(u.PN_CLIENTE), plataforma::regras::codigoOuNulo(sps)});
    }
    EXECUTAR_REMESSA(
        QStringLiteral("INSERT INTO DEREC_RMX_POSICAO (RMX, IDtENTREGA, IDtENVIO, DT_EVP, HR_EVP, CF_EVP, OBS_EVP, "
                       "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {rmx, plataforma::regras::codigoOuNulo(r.IDtENTREGA), r.embalagemNormal ? 1 : 2, hoje, agoraTexto(), usuario, plataforma::regras::textoOuNulo(r.OBSERVACAO),
         plataforma::regras::codigoOuNulo(sps)});
    return rmx;
}

// The pre-note header, linked to the protocol.
long long gravarPrenota(const ConclusaoRemessa& r, long long rmx, const QString& sps, const Valor& hoje,
                        const Valor& usuario)
{
    Recordset somas = CONSULTAR_REMESSA(QStringLiteral("SELECT SUM(qCom) AS Q FROM zxtemp_rmx_ctrlepf "
                                                       "WHERE IDrmx = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
                                        {r.IDRMX});
    const TotaisPrenota totais = SOMAR_TOTAIS_PRENOTA(r.IDRMX);
    QString colunasTotais, marcasTotais;
    Parametros valoresTotais;
    for (const CampoTotal& c : CAMPOS_TOTAIS_PRENOTA()) {
        if (!*c.coluna) continue;
        colunasTotais += QStringLiteral(", ") + QString::fromLatin1(c.coluna);
        marcasTotais += QStringLiteral(", ?");
        const Decimal& v = totais.*c.valor;
        valoresTotais.push_back(v == Decimal(0) ? Valor() : Valor(v));
    }
    const QDate dia = plataforma::regras::hoje();
    const bool mesmoEstado = !r.UF_Orig.isEmpty() && r.UF_Orig == r.UF_Dest;
    const QString sql = QStringLiteral("INSERT INTO FISCAL_ARQLF (PRNF, IDtPRNF, QTD_IPRNF, TLDF, OFE, cPART, CE, "
                                        "IDtRS, IDcRS, CRS, CMZ, tpNF, IDF_EM, "
                                        "IDmDF, IDSITDF, Serie, SubSerie, NF_SF, DT_LDF, DT_VDF, CNOP, Versao, id, "
                                        "cUF, indPag, idDest, cMunFG, tpImp, "
                                        "tpEmis, tpAmb, FinNFe, indFinal, indPres, procEmi, verProc, "
                                        "PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG") +
                        colunasTotais + QStringLiteral(") VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 1, 0, ?, 1, ?, NULL, 'N', "
                                        "?, ?, ?, '4.00', 'NFe', ?, '1', ?, "
                                        "?, '1', '1', '1', '1', '0', '9', '3', ?, ?, ?, ?, ?, ?, 'E'") +
                        marcasTotais + QStringLiteral(")");
    Parametros valores = {plataforma::regras::codigoOuNulo(r.PRNF),
                          plataforma::regras::codigoOuNulo(r.IDtPRNF),
                          somas["Q"].ehNulo() ? Valor() : Valor(somas["Q"].decimal()),
                          plataforma::regras::codigoOuNulo(r.OFE),
                          plataforma::regras::textoOuNulo(r.cPART),
                          G_CRS_EMPRESA,
                          plataforma::regras::codigoOuNulo(r.IDtRS),
                          plataforma::regras::codigoOuNulo(r.IDcRS),
                          plataforma::regras::codigoOuNulo(r.CRS),
                          plataforma::regras::codigoOuNulo(r.CMZ),
                          plataforma::regras::codigoOuNulo(r.IDmDF),
                          plataforma::regras::textoOuNulo(r.SERIE),
                          hoje,
                          Valor(dia.addDays(1830)),
                          plataforma::regras::textoOuNulo(r.CNOP),
                          plataforma::regras::codigoOuNulo(r.cUF),
                          mesmoEstado ? 1 : 2,
                          plataforma::regras::codigoOuNulo(r.cMunFG),
                          plataforma::regras::textoOuNulo(r.verProc),
                          plataforma::regras::codigoOuNulo(r.PSE),
                          usuario,
                          hoje,
                          agoraTexto(),
                          plataforma::regras::codigoOuNulo(sps)};
    valores.insert(valores.end(), valoresTotais.begin(), valoresTotais.end());
    const long long nrFiscal = EXECUTAR_REMESSA(sql, valores);
    fiscal::GRAVAR_RELACAO_PROTOCOLO_FISCAL(QStringLiteral("fiscal_arqlf_arqsaida"), nrFiscal, rmx);
    return nrFiscal;
}

// Transport, carrier, exit control, volumes and (grouped packing) numbered volumes.
void gravarTransporte(const ConclusaoRemessa& r, long long nrFiscal)
{
    const long long transp =
        EXECUTAR_REMESSA(QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cTP, cFrete, SIT_REG) "
                                        "VALUES (?, ?, ?, ?, 'E')"),
                         {nrFiscal, plataforma::regras::codigoOuNulo(r.MODFRETE), plataforma::regras::codigoOuNulo(r.cTP), plataforma::regras::codigoOuNulo(r.cFRETE)});

    if (!r.cTP.isEmpty()) {
        Recordset t = CONSULTAR_REMESSA(
            QStringLiteral(
                "SELECT T.CNPJ, T.CPF, T.RAZAO_SOCIAL, T.IE, C.ENDERECO, M.cMun, U.UF FROM sis_rs_transportadora AS T "
                "LEFT JOIN ztr_cep AS C ON C.IDcep = T.IDcep LEFT JOIN ztr_bairro AS B ON B.cBAIRRO = C.cBAIRRO "
                "LEFT JOIN ztr_cidade AS M ON M.cMun = B.cMun LEFT JOIN ztr_uf AS U ON U.cUF = M.cUF "
                "WHERE T.SIT_REG = 'E' AND T.CRS = ?"),
            {plataforma::regras::codigoOuNulo(r.cTP)});
        if (!t.eof()) {
            EXECUTAR_REMESSA(
                QStringLiteral("INSERT INTO fiscal_arqlf_transp_portador (IDTransp, CNPJ, CPF, TRANSPORTADOR, IE, "
                               "ENDERECO, cMun, UF, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                {transp, t["CNPJ"], t["CPF"], t["RAZAO_SOCIAL"], t["IE"], t["ENDERECO"], t["cMun"], t["UF"]});
        }
    }
    EXECUTAR_REMESSA(
        QStringLiteral(
            "INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES (?, ?, ?, 'E')"),
        {transp, plataforma::regras::codigoOuNulo(r.IDtCTRLS), plataforma::regras::codigoOuNulo(r.TTCM)});

    const long long volumes = texto::lerInteiro(r.QTD_VOL).value_or(0);
    const long long volume = EXECUTAR_REMESSA(
        QStringLiteral(
            "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDtransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (?, ?, ?, 'E')"),
        {transp, plataforma::regras::codigoOuNulo(r.IDtEMB), r.QTD_VOL.isEmpty() ? Valor() : Valor(volumes)});
    if (r.IDtEMB != QLatin1String("2")) return;

    // a grouped packing: its volumes numbered, and in a single volume every unit it holds
    long long lacre = 0;
    for (long long n = 1; n <= volumes; ++n) {
        lacre = EXECUTAR_REMESSA(
            QStringLiteral("INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, NR_VOL, VOL_NF, VOL_TOTAL, SIT_REG) "
                           "VALUES (?, ?, ?, ?, 'E')"),
            {volume, n, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg(volumes, 3, 10, QLatin1Char('0'))});
    }
    if (volumes != 1) return;
    for (const UnidadeRemessa& u : r.unidades) {
        EXECUTAR_REMESSA(
            QStringLiteral("INSERT INTO fiscal_arqlf_transp_vol_lacres_detalhe (IDLACRE, CTRL, NR_CTRL, CODPROD, "
                           "SIT_REG) VALUES (?, 'OS', ?, ?, 'E')"),
            {lacre, plataforma::regras::codigoOuNulo(u.OSADECLI), plataforma::regras::codigoOuNulo(u.CODPROD)});
    }
}

}  // namespace

RemessaConcluida CONCLUIR_REMESSA(const ConclusaoRemessa& r)
{
    RemessaConcluida feito;
    db::UnidadeTrabalho unidade;
    // every dispatch still waits for a remittance: none lands in two
    for (long long envio : r.envios)
        core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), envio,
                            QStringLiteral("SPS"), 382);

    const QString sps = STATUS_REMESSA(QStringLiteral("CONCLUIR"), r.PSE, QString());
    const Valor hoje(plataforma::regras::hoje());
    const Valor usuario = plataforma::regras::chaveDeBusca(core::SESSAO().CUS);

    feito.SPS_PROTOCOLO = sps;
    feito.RMX = gravarProtocolo(r, sps, hoje, usuario);
    feito.NR_FISCAL = gravarPrenota(r, feito.RMX, sps, hoje, usuario);
    gravarTransporte(r, feito.NR_FISCAL);

    // the remittance record and its reference on the pre-note
    feito.NR_RMT = EXECUTAR_REMESSA(
        QStringLiteral("INSERT INTO OS_CTRLEPF_RMT (RMX, IDtCTRLEPF, cFOR, ModFrete, cFRETE, cTP, OBSERVACAO, CUS, "
                       "DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {feito.RMX, plataforma::regras::codigoOuNulo(r.IDtCTRLEPF), plataforma::regras::codigoOuNulo(r.CRS), plataforma::regras::codigoOuNulo(r.MODFRETE), plataforma::regras::codigoOuNulo(r.cFRETE), plataforma::regras::codigoOuNulo(r.cTP),
         plataforma::regras::textoOuNulo(r.OBSERVACAO), usuario, hoje, agoraTexto(), plataforma::regras::codigoOuNulo(sps)});
    EXECUTAR_REMESSA(QStringLiteral("INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, SIT_REG) "
                                    "VALUES (?, 'NR RMT', ?, ?, 'E')"),
                     {feito.NR_FISCAL, feito.NR_RMT, hoje});

    // each dispatch, its live records and their units' positions
    feito.SPS_ENVIOS = STATUS_REMESSA(QStringLiteral("AT.ESPECIFICO"), r.PSE, sps);
    for (long long envio : r.envios) {
        EXECUTAR_REMESSA(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPS = ? WHERE NR_OS IN "
                                        "(SELECT NR_OS FROM OS_CTRLEPF WHERE SIT_REG = 'E' AND NR_ENVIO = ?)"),
                         {plataforma::regras::codigoOuNulo(feito.SPS_ENVIOS), envio});
        EXECUTAR_REMESSA(
            QStringLiteral("UPDATE OS_CTRLEPF SET NR_RMT = ?, SPS = ? WHERE SIT_REG = 'E' AND NR_ENVIO = ?"),
            {feito.NR_RMT, plataforma::regras::codigoOuNulo(feito.SPS_ENVIOS), envio});
        EXECUTAR_REMESSA(QStringLiteral("UPDATE OS_CTRLEPF_ENVIO SET SPS = ? WHERE NR_ENVIO = ?"),
                         {plataforma::regras::codigoOuNulo(feito.SPS_ENVIOS), envio});
    }
    unidade.commit();
    return feito;
}

}  // namespace external_repair
