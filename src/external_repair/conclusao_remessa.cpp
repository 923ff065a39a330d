/*
 * Writes the conclusion of a remittance as one transaction: the dispatches are locked and compared
 * first, then come the protocol, the pre-note, its transport, the remittance record, its reference
 * and last the new status of each dispatch. The numbers flow forward, which fixes the order: the
 * protocol's number goes into the pre-note and the remittance record, the pre-note's number into
 * the transport and the reference, and the remittance's number into the reference and the
 * dispatches' records. The writers run inside passoComCodigo, which ties a failure to a code and a
 * step name. An exception before the final commit leaves nothing written.
 */
#include "conclusao_remessa.h"
#include "codigos.h"
#include "ctrlepf.h"
#include "prenota_remessa.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>

#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "fiscal/item_fiscal.h"
#include "fiscal/prenota_saida.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

// The shipment protocol: header, NF-e items from the staged lines, item rows, position; a failure
// reported under each writer's own code.
long long gravarProtocolo(const ConclusaoRemessa& r, const QString& sps, const Valor& hoje, const QString& agora,
                          const Valor& usuario)
{
    // A staged line with a null SIT_REG counts as live. The test for null is needed because SQL's
    // <> 'X' alone is not true for a null and would drop those lines from both the count and the
    // sum.
    const long long rmx = passoComCodigo("Y-0085-00035", "GRAVAR_DEREC_RMX", [&] {
        Recordset itens =
            services::consultarMeridano(QStringLiteral("SELECT COUNT(*) AS N, SUM(qCom) AS Q FROM zxtemp_rmx_ctrlepf "
                                                       "WHERE IDrmx = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
                                        {r.IDRMX});
        // With no live staged line the count is 0 but SUM answers null, so the header then stores
        // 0 items and a null total rather than a zero one.
        const long long novo = services::inserirMeridano(
            QStringLiteral(
                "INSERT INTO DEREC_RMX (IDtRMX, IDtPSS, QTD_I, QTD_TotI, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, "
                "SIT_REG) VALUES (3, 31, ?, ?, ?, ?, ?, ?, ?, 'E')"),
            {itens["N"].inteiro(), itens["Q"].ehNulo() ? Valor() : Valor(itens["Q"].decimal()),
             plataforma::regras::textoOuNulo(r.OBSERVACAO), usuario, hoje, agora,
             plataforma::regras::codigoOuNulo(sps)});
        // The items need the header's new number, so they follow the insert. They share its step,
        // and a failure here is therefore reported under the header's code.
        fiscal::GRAVAR_ITENS_NOTA_FISCAL(QStringLiteral("derec_rmx_arqpedido"), 6, r.IDRMX, novo, sps.toLongLong());
        return novo;
    });

    // One row per unit, numbered from 1 in the order of r.unidades. With three units VOL_TOTAL is
    // 3 in each row, while VOL_NF, ITEM and SUBITEM are all 1 in the first row, all 2 in the
    // second and all 3 in the third.
    passoComCodigo("Y-0085-00036", "GRAVAR_DEREC_RMX_RELDADOS", [&] {
        const long long total = static_cast<long long>(r.unidades.size());
        long long linha = 0;
        for (const UnidadeRemessa& u : r.unidades) {
            ++linha;
            // The unit's order number fills three columns, OS_ADECLI, OS_UTIL and OS_SIS; the
            // placeholders are positional, so the value is passed three times.
            const Valor os = plataforma::regras::codigoOuNulo(u.OSADECLI);
            services::executarMeridano(
                QStringLiteral("INSERT INTO DEREC_RMX_RELDADOS (RMX, VOL_TOTAL, VOL_NF, ITEM, SUBITEM, "
                               "nVDA, NR_NFE, DT_NFE, vNFe, "
                               "IDpRnf, OS_ADECLI, OS_UTIL, OS_SIS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, "
                               "SIT_ITEM, RE, RMD, QTD_VOL, "
                               "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, 0, NULL, NULL, NULL, NULL, ?, ?, ?, "
                               "?, ?, 1, 1, NULL, 2, 2, 1, "
                               "?, 'E')"),
                {rmx, total, linha, linha, linha, os, os, os, plataforma::regras::codigoOuNulo(u.CODPROD),
                 plataforma::regras::textoOuNulo(u.PN_CLIENTE), plataforma::regras::codigoOuNulo(sps)});
        }
    });
    passoComCodigo("Y-0085-00038", "GRAVAR_DEREC_RMX_POSICAO", [&] {
        // IDtENVIO is 1 for normal packing and 2 otherwise. The position carries the same day,
        // time, user and remark as the header.
        services::executarMeridano(
            QStringLiteral("INSERT INTO DEREC_RMX_POSICAO (RMX, IDtENTREGA, IDtENVIO, DT_EVP, HR_EVP, CF_EVP, OBS_EVP, "
                           "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
            {rmx, plataforma::regras::codigoOuNulo(r.IDtENTREGA), r.embalagemNormal ? 1 : 2, hoje, agora,
             usuario, plataforma::regras::textoOuNulo(r.OBSERVACAO), plataforma::regras::codigoOuNulo(sps)});
    });
    return rmx;
}

// The pre-note header, linked to the protocol.
long long gravarPrenota(const ConclusaoRemessa& r, long long rmx, const QString& sps, const QString& agora,
                        const Valor& usuario)
{
    // Same rows as the protocol's sum, so QTD_IPRNF here and QTD_TotI there agree as long as the
    // staged lines stay unchanged between the two steps.
    Recordset somas =
        services::consultarMeridano(QStringLiteral("SELECT SUM(qCom) AS Q FROM zxtemp_rmx_ctrlepf "
                                                   "WHERE IDrmx = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
                                    {r.IDRMX});
    const TotaisPrenota totais = SOMAR_TOTAIS_PRENOTA(r.IDRMX);
    using plataforma::regras::codigoOuNulo;
    using plataforma::regras::textoOuNulo;
    fiscal::CabecalhoPrenota c;
    // The totals are driven by a table that pairs a column name with a member of TotaisPrenota. An
    // entry with an empty column name has no place in the header and is passed over.
    for (const CampoTotal& t : CAMPOS_TOTAIS_PRENOTA()) {
        if (!*t.coluna) continue;
        const Decimal& v = totais.*t.valor;
        // A total of zero is stored as null, so a reader of the header cannot tell a zero total
        // from one that was never there.
        c.totais.emplace_back(QString::fromLatin1(t.coluna), v == Decimal(0) ? Valor() : Valor(v));
    }
    // the two states compared as they stand: one empty beside a known one is another state
    const bool mesmoEstado = r.UF_Orig == r.UF_Dest;
    c.PRNF = codigoOuNulo(r.PRNF);
    c.IDtPRNF = codigoOuNulo(r.IDtPRNF);
    c.QTD_IPRNF = somas["Q"].ehNulo() ? Valor() : Valor(somas["Q"].decimal());
    c.OFE = codigoOuNulo(r.OFE);
    c.cPART = textoOuNulo(r.cPART);
    c.CE = G_CRS_EMPRESA;
    c.IDtRS = codigoOuNulo(r.IDtRS);
    c.IDcRS = codigoOuNulo(r.IDcRS);
    c.CRS = codigoOuNulo(r.CRS);
    c.CMZ = codigoOuNulo(r.CMZ);
    c.IDmDF = codigoOuNulo(r.IDmDF);
    c.Serie = textoOuNulo(r.SERIE);
    c.CNOP = textoOuNulo(r.CNOP);
    c.cUF = codigoOuNulo(r.cUF);
    c.indPag = QStringLiteral("1");
    // 1 when both states are the same text, 2 otherwise: SP to SP gives 1, SP to RJ gives 2, and
    // two empty states also give 1.
    c.idDest = mesmoEstado ? 1 : 2;
    c.cMunFG = codigoOuNulo(r.cMunFG);
    c.verProc = textoOuNulo(r.verProc);
    c.PSE = codigoOuNulo(r.PSE);
    c.CUS = usuario;
    c.SPS = codigoOuNulo(sps);
    c.dia = plataforma::regras::hoje();
    c.hora = agora;
    // This is the link back to the protocol, and the reason gravarProtocolo has to run first.
    c.RMX = rmx;
    return fiscal::GRAVAR_CABECALHO_PRENOTA(c);
}

// Transport, carrier, exit control, volumes and (grouped packing) numbered volumes.
void gravarTransporte(const ConclusaoRemessa& r, long long nrFiscal)
{
    using plataforma::regras::codigoOuNulo;
    // the transport, its carrier and its exit control: a failure reported under each writer's code
    const long long transp = passoComCodigo("Y-0085-00059", "GRAVAR_FISCAL_ARQLF_TRANSP", [&] {
        // The transport's number is what the carrier, the exit control and the volumes below hang
        // from, so it is written before them.
        return fiscal::GRAVAR_TRANSPORTE_PRENOTA(nrFiscal, codigoOuNulo(r.MODFRETE), codigoOuNulo(r.cTP),
                                                 codigoOuNulo(r.cFRETE));
    });
    passoComCodigo("Y-0085-00060", "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR",
                   [&] { fiscal::GRAVAR_PORTADOR_PRENOTA(transp, r.cTP); });
    passoComCodigo("Y-0085-00061", "GERAR_PARCELA", [&] {
        fiscal::GRAVAR_CONTROLE_SAIDA_PRENOTA(transp, codigoOuNulo(r.IDtCTRLS), codigoOuNulo(r.TTCM));
    });

    // A text that cannot be read as a whole number counts as 0 here. An empty one is written as
    // null in the volume row, but it too is 0 for the tests further down.
    const long long volumes = texto::lerInteiro(r.QTD_VOL).value_or(0);
    const long long volume = passoComCodigo("D131075", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL ", [&] {
        return fiscal::GRAVAR_VOLUME_PRENOTA(transp, codigoOuNulo(r.IDtEMB),
                                             r.QTD_VOL.isEmpty() ? Valor() : Valor(volumes));
    });
    // Packing kinds other than "2" end here, with a volume row but no numbered volumes.
    if (r.IDtEMB != QLatin1String("2")) return;

    // a grouped packing: its volumes numbered, and in a single volume every unit it holds
    const long long lacre = passoComCodigo("D131007", "GRAVAR_DEREC_RMX_RELDADOS",
                                           [&] { return fiscal::GRAVAR_VOLUMES_NUMERADOS_PRENOTA(volume, volumes); });
    // The contents are written just for a single volume, where each unit must be in it. With 3
    // volumes nothing in r says which unit went into which, so the numbered volumes stand without
    // contents.
    if (volumes != 1) return;
    passoComCodigo("D131076", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES_DETALHE", [&] {
        for (const UnidadeRemessa& u : r.unidades)
            services::executarMeridano(
                QStringLiteral("INSERT INTO fiscal_arqlf_transp_vol_lacres_detalhe (IDLACRE, CTRL, NR_CTRL, CODPROD, "
                               "SIT_REG) VALUES (?, 'OS', ?, ?, 'E')"),
                {lacre, plataforma::regras::codigoOuNulo(u.OSADECLI), plataforma::regras::codigoOuNulo(u.CODPROD)});
    });
}

}  // namespace

// Compares the staged remittance with the live rows in both directions: the live units go into a
// list, each staged unit strikes one off, and what is left over came in meanwhile. The locks it
// takes last until the caller's transaction ends, so the answer still holds while the caller
// writes.
QString DIFERENCA_DOS_ENVIOS(const ConclusaoRemessa& r)
{
    // the dispatches in the order of their numbers, as every conclusion locks them
    std::vector<EnvioDaRemessa> envios = r.envios;
    // Two conclusions that share dispatches take their locks in the same order, so one waits for
    // the other instead of each holding what the other needs. The sort works on a copy and leaves
    // the caller's list as it was.
    std::sort(envios.begin(), envios.end(),
              [](const EnvioDaRemessa& a, const EnvioDaRemessa& b) { return a.NR_ENVIO < b.NR_ENVIO; });
    QStringList mudancas;
    struct Vivo {
        QString NR_ENVIO, NR_OS;
    };
    std::vector<Vivo> vivos;
    for (const EnvioDaRemessa& e : envios) {
        const Recordset envio = services::consultarMeridano(
            QStringLiteral("SELECT QTD_VOL FROM os_ctrlepf_envio WHERE NR_ENVIO = ? AND SIT_REG = 'E' FOR UPDATE"),
            {e.NR_ENVIO});
        // The records of a dispatch that is gone are not read, so its staged units find no match
        // below and are named in the message as well.
        if (envio.eof()) {
            mudancas << QStringLiteral("O ENVIO NR >>>> %1 NÃO EXISTE MAIS").arg(e.NR_ENVIO);
            continue;
        }
        // A null volume count becomes an empty text, the form in which the screen holds "none", so
        // the two compare as equal.
        const QString volumes = envio["QTD_VOL"].ehNulo() ? QString() : envio["QTD_VOL"].decimal().textoPonto(0);
        if (volumes != e.QTD_VOL)
            mudancas << QStringLiteral("O ENVIO NR >>>> %1 TEM AGORA %2 VOLUME(S), A TELA PREPAROU %3")
                            .arg(QString::number(e.NR_ENVIO), volumes.isEmpty() ? QStringLiteral("0") : volumes,
                                 e.QTD_VOL.isEmpty() ? QStringLiteral("0") : e.QTD_VOL);
        // The records are locked after their dispatch and in the order of their own numbers, again
        // the same order for each caller.
        for (Recordset rs = services::consultarMeridano(
                 QStringLiteral("SELECT NR_OS FROM os_ctrlepf WHERE NR_ENVIO = ? AND SIT_REG = 'E' "
                                "ORDER BY NR_CTRLEPF FOR UPDATE"),
                 {e.NR_ENVIO});
             !rs.eof(); rs.moveNext())
            vivos.push_back({QString::number(e.NR_ENVIO), rs["NR_OS"].texto()});
    }
    // each staged unit still in its dispatch (in one of them, where the screen did not say which)
    for (const UnidadeRemessa& u : r.unidades) {
        const auto vivo = std::find_if(vivos.begin(), vivos.end(), [&u](const Vivo& v) {
            return v.NR_OS == u.OSADECLI && (u.NR_ENVIO.isEmpty() || v.NR_ENVIO == u.NR_ENVIO);
        });
        if (vivo != vivos.end()) {
            // A live record answers for one staged unit and is then struck off. If order 88972 is
            // staged twice but stands once in the dispatch, the second one finds nothing and is
            // reported as gone.
            vivos.erase(vivo);
            continue;
        }
        mudancas << (u.NR_ENVIO.isEmpty()
                         ? QStringLiteral("A OS %1 SAIU DOS ENVIOS DA REMESSA").arg(u.OSADECLI)
                         : QStringLiteral("A OS %1 SAIU DO ENVIO NR >>>> %2").arg(u.OSADECLI, u.NR_ENVIO));
    }
    // Whatever was not struck off is live in a dispatch but was never staged.
    for (const Vivo& v : vivos)
        mudancas << QStringLiteral("A OS %1 ENTROU NO ENVIO NR >>>> %2").arg(v.NR_OS, v.NR_ENVIO);
    if (mudancas.isEmpty()) return {};
    return QStringLiteral("REMESSA CTRLEPF - OS ENVIOS MUDARAM DESDE QUE ESTA TELA PREPAROU A REMESSA: ") +
           mudancas.join(QStringLiteral("; ")) +
           QStringLiteral(" - NADA FOI GRAVADO: TECLE ABORTAR E ESCOLHA OS ENVIOS DE NOVO");
}

QString MSG_REMESSA_GRAVADA(const RemessaConcluida& r)
{
    // The four texts go into one arg call, which fills the places in a single pass; a percent sign
    // inside the status text is then not taken for another place.
    return QStringLiteral("REMESSA CTRLEPF NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> %2 - RMX >> %3 - PRENOTA >> %4")
        .arg(QString::number(r.NR_RMT), STATUS_COM_TEXTO(r.SPS_ENVIOS), QString::number(r.RMX),
             QString::number(r.NR_FISCAL));
}

// Takes the same status through three tables: the units' positions, the live records and the
// dispatch itself. It opens no transaction, so the caller must hold one for the three to stand or
// fall together.
void GRAVAR_ENVIO_REMETIDO(long long NR_ENVIO, long long NR_RMT, const QString& SPS)
{
    const Valor sps = plataforma::regras::codigoOuNulo(SPS);
    passoComCodigo("Y-0085-00019", "GRAVAR_OS_ARQUIVO_POSICAO", [&] {
        services::posicao_os::MUDAR_STATUS_DO_ENVIO(NR_ENVIO, sps);
    });
    // the records' writer reports under the position writer's name
    passoComCodigo("Y-0085-00018", "GRAVAR_OS_ARQUIVO_POSICAO", [&] {
        // The two assignments go out in one change, so a record does not get the remittance's
        // number without its status.
        services::Atribuicoes a;
        a.add("NR_RMT", NR_RMT);
        a.add("SPS", sps);
        services::registro_ctrlepf::ALTERAR_DO_ENVIO(NR_ENVIO, a);
    });
    passoComCodigo("Y-0085-00033", "GRAVAR_OS_CTRLEPF_ENVIO", [&] {
        services::registro_ctrlepf::MUDAR_STATUS_ENVIO(NR_ENVIO, sps);
    });
}

RemessaConcluida CONCLUIR_REMESSA(const ConclusaoRemessa& r)
{
    // Read once, before the locks: a wait for another workstation does not split the day and the
    // time that the rows share.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    RemessaConcluida feito;
    // each statement opens the shared connection for itself (the fiscal writers called in between
    // close it); this unit keeps them in one transaction
    db::UnidadeTrabalho unidade;
    // the dispatches and their units locked and read as they stand: what another workstation took
    // out, put in or ended since the screen staged them is not written
    if (const QString diferenca = DIFERENCA_DOS_ENVIOS(r); !diferenca.isEmpty()) throw core::StatusAlterado(diferenca);
    // every dispatch still waits for a remittance: none lands in two
    for (const EnvioDaRemessa& envio : r.envios)
        core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), envio.NR_ENVIO,
                            QStringLiteral("SPS"), SPS_ENVIADO.valor());

    // the screen refuses the conclusion under another process before it gets here
    const ProximoStatus protocolo = STATUS_REMESSA(QStringLiteral("CONCLUIR"), r.PSE);
    // A refused process stops here, after the locks but before the first insert, so there is
    // nothing written to undo.
    if (protocolo.recusado()) throw ErroExecucao(5, protocolo.recusa);
    const QString sps = protocolo.SPS;
    const Valor hoje(momento.data);
    const Valor usuario = plataforma::regras::chaveDeBusca(core::SESSAO().CUS);
    // one moment for every row the conclusion stamps: the protocol's printout shows the time stored
    const QString agora = momento.horaTexto();

    feito.SPS_PROTOCOLO = sps;
    feito.RMX = gravarProtocolo(r, sps, hoje, agora, usuario);
    // The outer step gives the header's code to the whole of gravarPrenota, including the sums it
    // reads before writing.
    feito.NR_FISCAL = passoComCodigo("Y-0085-00040", "GRAVAR_FISCAL_ARQLF",
                                     [&] { return gravarPrenota(r, feito.RMX, sps, agora, usuario); });
    gravarTransporte(r, feito.NR_FISCAL);

    // the remittance record and its reference on the pre-note
    feito.NR_RMT = passoComCodigo("Y-0085-00015", "GRAVAR_OS_CTRLEPF_RMT", [&] {
        // cFOR takes r.CRS, the same code the pre-note header carries as its party.
        return services::inserirMeridano(
            QStringLiteral("INSERT INTO OS_CTRLEPF_RMT (RMX, IDtCTRLEPF, cFOR, ModFrete, cFRETE, cTP, OBSERVACAO, "
                           "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
            {feito.RMX, plataforma::regras::codigoOuNulo(r.IDtCTRLEPF), plataforma::regras::codigoOuNulo(r.CRS),
             plataforma::regras::codigoOuNulo(r.MODFRETE), plataforma::regras::codigoOuNulo(r.cFRETE),
             plataforma::regras::codigoOuNulo(r.cTP), plataforma::regras::textoOuNulo(r.OBSERVACAO), usuario, hoje,
             agora, plataforma::regras::codigoOuNulo(sps)});
    });
    passoComCodigo("Y243037", "GRAVAR_FISCAL_ARQLF_RFE_PRNF ", [&] {
        // The reference ties the pre-note to the remittance by the label "NR RMT" and the number,
        // so both records have to exist by now.
        fiscal::ReferenciaPrenota referencia;
        referencia.NR_FISCAL = feito.NR_FISCAL;
        referencia.CTRL = QStringLiteral("NR RMT");
        referencia.NR_CTRL = feito.NR_RMT;  // the reference carries no date of its own
        fiscal::GRAVAR_REFERENCIA_PRENOTA(referencia);
    });

    // each dispatch, its live records and their units' positions
    feito.SPS_ENVIOS = STATUS_REMESSA(QStringLiteral("AT.ESPECIFICO"), r.PSE).SPS;
    // The dispatches change last because their records store the remittance's number. Their status
    // comes from a second question to STATUS_REMESSA and may differ from the protocol's, as with
    // 383 beside 470.
    for (const EnvioDaRemessa& envio : r.envios) GRAVAR_ENVIO_REMETIDO(envio.NR_ENVIO, feito.NR_RMT, feito.SPS_ENVIOS);
    // Until this line an exception leaves through the unit of work without a commit; a new step
    // that belongs to the conclusion must go above it.
    unidade.commit();
    return feito;
}

}  // namespace external_repair
