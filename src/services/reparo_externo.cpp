#include "reparo_externo.h"

#include "services/meridano.h"
#include "services/passos_posteriores.h"
#include "services/posicoes_protocolo.h"
#include "services/disponibilidade_os.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <optional>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;

namespace {

const QString ESTORNAR_RMT = QStringLiteral("ESTORNAR RMT_CTRLEPF");
const QString ALTERAR_ENVIO = QStringLiteral("M01-ALTERAR ENVIO");
const QString ALTERAR_REMESSA = QStringLiteral("M02-ALTERAR REMESSA");

bool grupoTerz(const QString& tipo)
{
    return tipo == QStringLiteral("TERZ") || tipo == QStringLiteral("GTER");
}
bool grupoRma(const QString& tipo)
{
    return tipo == QStringLiteral("RMA") || tipo == QStringLiteral("GRMA");
}

// The status an undo mode gives a control kind; nothing: unchanged.
std::optional<long long> statusDesfeito(const QString& modo, const QString& tipo)
{
    if (modo == ESTORNAR_RMT) return 382;
    // a record taken out of its dispatch or out of its remittance leaves both (its dispatch
    // number goes) and waits for a new dispatch of its kind: the order waits with it
    if (modo != QStringLiteral("ESTORNAR ENVIO CTRLEPF") && modo != ALTERAR_ENVIO && modo != ALTERAR_REMESSA)
        return std::nullopt;
    return STATUS_AGUARDA_ENVIO(tipo);
}

// The order's rows, on the connection held open: its live position and availability, and the live
// row of its service record and restriction (a row that closed stays as it closed).
void estornarPosicao(const QString& modo, const QString& tipo, long long nrOs)
{
    const auto sps = statusDesfeito(modo, tipo);
    if (!sps) return;
    G_SQL = QStringLiteral("UPDATE OS SET SPS = ? WHERE NR_OS = ?");
    G_CONEXAO.executar(G_SQL, {*sps, nrOs});
    posicao_os::MUDAR_STATUS(nrOs, *sps);
    disponibilidade_os::MUDAR_STATUS(nrOs, *sps);
    for (const char* tabela : {"OS_ARQUIVO_SERVICO", "OS_ARQUIVO_RESTRICAO"}) {
        G_SQL = QStringLiteral("UPDATE %1 SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E' LIMIT 1")
                    .arg(QString::fromUtf8(tabela));
        G_CONEXAO.executar(G_SQL, {*sps, nrOs});
    }
}

}  // namespace

void ESTORNAR_POSICAO_OS_CTRLEPF(const QString& MODO, const QString& TIPO, long long NR_OS)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    estornarPosicao(MODO, TIPO, NR_OS);
    unidade.commit();
}

void ESTORNAR_RMT_CTRLEPF(long long NR_RMT, long long RME)
{
    if (NR_RMT <= 0) return;
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT NR_ENVIO, NR_CTRLEPF, CTRLEPF, CTRLE, NR_CTRLE FROM OS_CTRLEPF_RMT_PEDIDO_RELDADOS "
        "WHERE NR_RMT = ?");
    Recordset itens = G_CONEXAO.consultar(G_SQL, {NR_RMT});
    for (; !itens.eof(); itens.moveNext()) {
        if (itens["CTRLE"].texto() == QStringLiteral("OS"))
            estornarPosicao(ESTORNAR_RMT, itens["CTRLEPF"].texto(), itens["NR_CTRLE"].inteiro());
        Atribuicoes semRemessa;
        semRemessa.literal(QStringLiteral("SPS = 382"));
        semRemessa.literal(QStringLiteral("NR_RMT = 0"));
        semRemessa.literal(QStringLiteral("DT_RMT = NULL"));
        registro_ctrlepf::ALTERAR_REGISTRO(itens["NR_CTRLEPF"].inteiro(), semRemessa);
        registro_ctrlepf::ALTERAR_ENVIO(itens["NR_ENVIO"].inteiro(), semRemessa);
    }
    registro_ctrlepf::EXCLUIR_REMESSA(NR_RMT);
    for (const char* tabela : {"OS_CTRLEPF_RMT_PEDIDO", "OS_CTRLEPF_RMT_PEDIDO_RELDADOS"}) {
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE NR_RMT = ?").arg(QString::fromUtf8(tabela));
        G_CONEXAO.executar(G_SQL, {NR_RMT});
    }
    if (RME > 0) {
        G_SQL = QStringLiteral("DELETE FROM DEREC_RME WHERE RME = ?");
        G_CONEXAO.executar(G_SQL, {RME});
        posicoes_protocolo::EXCLUIR_ITENS_RME(RME);
    }
    unidade.commit();
}

bool VERIFICAR_EXCLUSAO_ITEM_REMESSA(const QString& MODO, long long NR_RMT)
{
    if (MODO != ALTERAR_REMESSA) return true;
    // the remittance's items: the live external-repair records its conclusion put in it that are
    // still in their dispatch (a record an alteration took out of it has no dispatch)
    const long long itens =
        services::consultarMeridano(QStringLiteral("SELECT COUNT(*) AS N FROM OS_CTRLEPF WHERE NR_RMT = ? AND "
                                                   "NR_ENVIO <> 0 AND (SIT_REG = 'E' OR SIT_REG IS NULL)"),
                                    {NR_RMT})["N"]
            .inteiro();
    if (itens >= 2) return true;
    plataforma::ui::mensagem(itens == 0
                                 ? QStringLiteral("NÃO FOI LOCALIZADO O PROCESSO INFORMADO")
                                 : QStringLiteral("NÃO E POSSIVEL EXCLUIR UM ITEM DESTA REMESSA,ELA SO TEM UM ENVIO "
                                                  "ASSOCIADO A ELA , SE DEJEJA EXLUIR A REMESSA ,UTILIZE A OPÇÃO "
                                                  "E01-ESTORNAR REMESSA"));
    return false;
}

QString RECUSA_EXCLUSAO_ITEM(const QString& MODO, long long NR_CTRLEPF)
{
    std::optional<posteriores::Posterior> p;
    if (MODO == ALTERAR_ENVIO) p = posteriores::DEPOIS_DO_REGISTRO_NO_ENVIO(NR_CTRLEPF);
    else if (MODO == ALTERAR_REMESSA) p = posteriores::DEPOIS_DO_REGISTRO_NA_REMESSA(NR_CTRLEPF);
    return p ? posteriores::MENSAGEM_RECUSA(QStringLiteral("%1 DO CTRLEPF NR >>>> %2").arg(MODO).arg(NR_CTRLEPF), *p)
             : QString();
}

ItemRetirado EXCLUIR_ENVIO_CTRLEPF(const QString& MODO, long long NR_CTRLEPF)
{
    if (MODO != ALTERAR_ENVIO && MODO != ALTERAR_REMESSA) return {};
    UnidadeTrabalho unidade;
    // its send held first (a remittance's conclusion locks the send before its records), then the
    // record as read until the unit ends; a record moved to another send in between is refused
    const auto envioDoRegistro = [NR_CTRLEPF](bool travar) {
        const Recordset rs = consultarMeridano(
            QStringLiteral("SELECT NR_ENVIO FROM OS_CTRLEPF WHERE NR_CTRLEPF = ?") +
                (travar ? QStringLiteral(" FOR UPDATE") : QString()),
            {NR_CTRLEPF});
        return rs.eof() || rs["NR_ENVIO"].ehNulo() ? 0LL : rs["NR_ENVIO"].inteiro();
    };
    const long long envioLido = envioDoRegistro(false);
    if (envioLido != 0)
        consultarMeridano(QStringLiteral("SELECT NR_ENVIO FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = ? FOR UPDATE"),
                          {envioLido});
    if (envioDoRegistro(true) != envioLido) throw core::StatusAlterado();
    // what a later step did to it since the screen showed it stays, and nothing is written
    if (const QString recusa = RECUSA_EXCLUSAO_ITEM(MODO, NR_CTRLEPF); !recusa.isEmpty())
        throw core::StatusAlterado(recusa);
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the record's kind, else its type's (as the dispatch reversal reads it), and its order
    G_SQL = QStringLiteral(
        "SELECT C.NR_ENVIO, COALESCE(C.CTRLEPF, T.CTRLEPF) AS CTRLEPF, COALESCE(C.NR_CTRLE, C.NR_OS) AS NR_CTRLE "
        "FROM OS_CTRLEPF C LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = C.IDtCTRLEPF WHERE C.NR_CTRLEPF = ?");
    const Recordset registro = G_CONEXAO.consultar(G_SQL, {NR_CTRLEPF});
    long long envio = 0;
    ItemRetirado feito;
    if (!registro.eof()) {
        envio = registro["NR_ENVIO"].ehNulo() ? 0 : registro["NR_ENVIO"].inteiro();
        const QString tipo = registro["CTRLEPF"].texto();
        // leaves its send as the dispatch found it; its status by kind (any other kind keeps it)
        feito.SPS = STATUS_AGUARDA_ENVIO(tipo);
        registro_ctrlepf::TIRAR_DO_ENVIO(NR_CTRLEPF, feito.SPS ? Valor(*feito.SPS) : Valor());
        // one volume per unit: the unit's volume leaves the send with it, so that the volumes
        // still count the units the remittance takes
        if (envio != 0 && registro_ctrlepf::TIRAR_VOLUME_DO_ENVIO(envio) > 0) {
            G_SQL = QStringLiteral("SELECT QTD_VOL FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = ?");
            const Recordset volumes = G_CONEXAO.consultar(G_SQL, {envio});
            if (!volumes.eof() && !volumes["QTD_VOL"].ehNulo()) feito.QTD_VOL = volumes["QTD_VOL"].inteiro();
        }
        if (MODO == ALTERAR_REMESSA) {
            // nor is it held in the remittance any longer: no number of it is left to read it by
            Atribuicoes foraDaRemessa;
            foraDaRemessa.literal(QStringLiteral("NR_RMT = NULL"));
            foraDaRemessa.literal(QStringLiteral("DT_RMT = NULL"));
            registro_ctrlepf::ALTERAR_REGISTRO(NR_CTRLEPF, foraDaRemessa);
        }
        estornarPosicao(MODO, tipo, registro["NR_CTRLE"].inteiro());
        // the last unit out ends its send: none is left live and empty, waiting for a remittance
        if (envio != 0 && MODO == ALTERAR_ENVIO) feito.envio = ENCERRAR_ENVIO_VAZIO(envio);
    }
    G_SQL = QStringLiteral("DELETE FROM %1 WHERE NR_ENVIO = ? AND NR_CTRLEPF = ?")
                .arg(MODO == ALTERAR_ENVIO ? QStringLiteral("OS_CTRLEPF_ENVIO_DETALHE")
                                           : QStringLiteral("OS_CTRLEPF_RMT_PEDIDO_RELDADOS"));
    G_CONEXAO.executar(G_SQL, {envio, NR_CTRLEPF});
    unidade.commit();
    return feito;
}

EnvioEncerrado ENCERRAR_ENVIO_VAZIO(long long NR_ENVIO)
{
    EnvioEncerrado feito;
    G_SQL = QStringLiteral("SELECT COUNT(*) AS N FROM os_ctrlepf WHERE NR_ENVIO = ? AND SIT_REG = 'E'");
    if (G_CONEXAO.consultar(G_SQL, {NR_ENVIO})["N"].inteiro() != 0) return feito;
    feito.encerrado = registro_ctrlepf::EXCLUIR_ENVIO(NR_ENVIO) > 0;
    G_SQL = QStringLiteral(
        "SELECT DISTINCT L.NR_OCF, O.OCF FROM ctrlepf_envio_ocf L LEFT JOIN fin_ocf O ON O.NR_OCF = L.NR_OCF "
        "WHERE L.NR_ENVIO = ? AND L.SIT_REG = 'E' AND L.NR_OCF IS NOT NULL ORDER BY L.NR_OCF");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_ENVIO}); !rs.eof(); rs.moveNext()) {
        if (!rs["OCF"].ehNulo()) feito.OCF << rs["OCF"].texto();
        G_SQL = QStringLiteral("DELETE FROM fin_ocf WHERE NR_OCF = ?");
        G_CONEXAO.executar(G_SQL, {rs["NR_OCF"]});
        // its live instalments; one settled before stays as it closed
        G_SQL = QStringLiteral("DELETE FROM fin_ocf_previsao WHERE NR_OCF = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {rs["NR_OCF"]});
    }
    // the dispatch's live links to the orders it wrote go with them; a link closed before stays
    G_SQL = QStringLiteral("DELETE FROM ctrlepf_envio_ocf WHERE NR_ENVIO = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {NR_ENVIO});
    return feito;
}

void ATUALIZAR_STATUS_CTRLEPF_VIVO(long long NR_OS, long long SPS)
{
    registro_ctrlepf::MUDAR_STATUS_VIVO(NR_OS, SPS);
}

std::optional<long long> STATUS_AGUARDA_ENVIO(const QString& CTRLEPF)
{
    if (grupoTerz(CTRLEPF)) return 380;
    if (grupoRma(CTRLEPF)) return 381;
    return std::nullopt;
}

long long STATUS_RECEBIDO_PARA_ENVIO(long long NR_OS, long long SPS)
{
    if (SPS != 380) return SPS;
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT COALESCE(A.CTRLEPF, T.CTRLEPF) AS CTRLEPF FROM OS_CTRLEPF A "
                       "LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
                       "WHERE A.NR_OS = ? AND (A.SIT_REG = 'E' OR A.SIT_REG IS NULL) ORDER BY A.NR_CTRLEPF DESC LIMIT 1"),
        {NR_OS});
    return !rs.eof() && grupoRma(rs["CTRLEPF"].texto()) ? *STATUS_AGUARDA_ENVIO(rs["CTRLEPF"].texto()) : SPS;
}

}  // namespace services
