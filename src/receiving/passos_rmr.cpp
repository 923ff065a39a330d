#include "passos_rmr.h"

#include "codigos.h"
#include "comum.h"

#include "itens_rmr.h"
#include "status_rmr.h"

#include "fiscal/prenota.h"

#include "services/consultas_gerais.h"
#include "services/estoque_central.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/posicoes_protocolo.h"
#include "services/retorno_os.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"
#include "services/passos_posteriores.h"
#include "services/protocolo_rmr.h"
#include "services/reparo_externo.h"
#include "services/status_fluxo.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <QSet>

#include <functional>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::NovaLinha;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;
using plataforma::regras::inteiro;
using namespace comum;
using plataforma::texto::umDe;

namespace {

long long numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

// The screen's state the status rule reads, as a step's command holds it.
EstadoStatusRmr estadoDe(const ComandoRmr& c)
{
    EstadoStatusRmr e;
    e.PRC = c.PRC;
    e.PSE = c.PSE;
    e.IDtRMR = c.IDtRMR;
    e.dPSS = c.dPSS;
    e.SIT_LDP = c.SIT_LDP;
    e.SIT_RNCP = c.SIT_RNCP;
    return e;
}

// A step the status rule refuses: it leaves the unit of work, which rolls back everything.
class RecusaRmr : public plataforma::Escape {
public:
    explicit RecusaRmr(QString mensagem) : Escape("the step was refused"), texto(std::move(mensagem)) {}
    QString texto;
};

void exigir(const StatusPassoRmr& p)
{
    if (!p.recusa.isEmpty()) throw RecusaRmr(p.recusa);
}

// The release's permission, asked again by each step that decides on a sending as its destination
// (the release, its refusal, the reversal of a laboratory release): the session's user as his
// access rows stand now, the sector the sending was sent to as stored. "" when he may.
QString recusaDoAcessoAoEnvio(long long nENVIO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT S.NOME_SETOR FROM DEREC_RMR_POSICAO A "
                       "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = A.cSetor "
                       "WHERE A.nENVIO = ? AND A.SIT_REG = 'E'"),
        {nENVIO});
    QString setor;
    return VERIFICAR_ACESSO_LIBERACAO_RMR(core::SESSAO().cus(), rs.eof() ? QString() : rs["NOME_SETOR"].texto(),
                                          setor);
}

// The refusal as the step gives it: the permission's message, the step it refused, nothing written.
QString recusaDoPasso(const QString& recusa, const QString& passo)
{
    return recusa + QStringLiteral(" - ") + passo + QStringLiteral(": NADA FOI GRAVADO");
}

// The same inside the step's unit of work: a refusal rolls it back.
void exigirAcessoAoEnvio(long long nENVIO, const QString& passo)
{
    if (const QString recusa = recusaDoAcessoAoEnvio(nENVIO); !recusa.isEmpty())
        throw RecusaRmr(recusaDoPasso(recusa, passo));
}

const QString PASSO_ESTORNO_LIBERACAO =
    QStringLiteral("O ESTORNO DA LIBERAÇÃO (ES02) PEDE A PERMISSÃO DE QUEM LIBERA O ENVIO");

// The shared status write; skipped while the step has computed no status.
void status(const char* tabela, const char* chave, long long valor, std::optional<long long> sps)
{
    if (sps) services::ATUALIZAR_STATUS_REGISTRO(QLatin1String(tabela), QLatin1String(chave), valor, *sps);
}

// The status of the live items of a sending: a closed or cancelled item keeps its own; skipped
// while the step has computed no status.
void statusDosItens(long long nENVIO, std::optional<long long> sps)
{
    if (sps) services::posicoes_protocolo::MUDAR_STATUS_ITENS_RMR(nENVIO, *sps);
}

// The step's writers as one guarded unit of work: the record the screen loaded (TABELA, when
// given) is locked and must still stand at the status the screen showed.
ResultadoRmr guardado(const char* tabela, const char* chave, long long valor, const QString& carregado,
                      const std::function<void(ResultadoRmr&)>& passo)
{
    ResultadoRmr r;
    // the display shows a status the record does not hold as "0"
    const Valor status = carregado.isEmpty() || carregado == QLatin1String("0") ? Valor() : Valor(carregado);
    try {
        r.gravado = core::PASSO_GUARDADO([&] {
            if (tabela)
                core::EXIGIR_STATUS(QLatin1String(tabela), QLatin1String(chave), valor, QStringLiteral("SPS"), status);
            passo(r);
        });
    } catch (const RecusaRmr& recusa) {
        ResultadoRmr recusado;
        recusado.recusa = recusa.texto;
        return recusado;
    }
    if (!r.gravado) return {};
    return r;
}

// An item of a sending as the database holds it: its service order, or its stock item.
struct ItemEnvio {
    Valor NR_OS, IDprod;
    std::optional<long long> os() const
    {
        return NR_OS.ehNulo() ? std::nullopt : std::optional<long long>(NR_OS.inteiro());
    }
};

// The live items of the sending, in the order the item grid lists them.
std::vector<ItemEnvio> itensDoEnvio(long long nENVIO)
{
    std::vector<ItemEnvio> itens;
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT NR_OS, IDprod FROM DEREC_RMR_RELDADOS WHERE nENVIO = ? AND SIT_REG = 'E' "
                            "ORDER BY NR_OS, ITEM, SUBITEM"),
             {nENVIO});
         !rs.eof(); rs.moveNext())
        itens.push_back({rs["NR_OS"], rs["IDprod"]});
    return itens;
}

// A detail row of the reversal's log of a receipt protocol, under the detail writer's own code.
void detalheDoEstornoRmr(long long NR_REGEST, const QString& TABELA, const QString& CAMPO, const QString& INFORMACAO)
{
    plataforma::passoComCodigo("Y-0454-00044", "GRAVAR_SIS_REG_ESTORNO_DETALHE",
                               [&] { GRAVAR_SIS_REG_ESTORNO_DETALHE(NR_REGEST, TABELA, CAMPO, INFORMACAO); });
}

// Closes one item of the released sending: that sending's row of its own order or stock item.
void fecharItem(long long nENVIO, const ItemEnvio& item)
{
    services::posicoes_protocolo::FECHAR_ITEM_RMR(nENVIO, item.NR_OS, item.IDprod);
}

// The first live external-repair record of a service order (neither closed nor cancelled): the
// records of earlier trips are none of the trip ending now.
struct CtrlepfVivo {
    bool existe = false;
    std::optional<long long> sREP;
    bool semCobranca = false;  // payment situation 9: nothing to charge
};

CtrlepfVivo lerCtrlepfVivo(long long NR_OS)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT SIT_PAG, sREP FROM OS_CTRLEPF WHERE NR_OS = ? AND (SIT_REG = 'E' OR SIT_REG IS NULL) "
                       "ORDER BY NR_CTRLEPF LIMIT 1"),
        {NR_OS});
    CtrlepfVivo v;
    if (rs.eof()) return v;
    v.existe = true;
    if (!rs["sREP"].ehNulo()) v.sREP = rs["sREP"].inteiro();
    v.semCobranca = plataforma::regras::inteiro(rs["SIT_PAG"].texto()) == 9;
    return v;
}

// The types whose items a send takes by stock item rather than by service order.
bool porItemDeEstoque(const QString& tipo)
{
    return umDe(tipo, {"12", "4"});
}

// The marked items of a send locked until the step ends, each still standing as the list showed
// it: at the status the option sends from (or, where it gives none, the one listed) and in the
// sending it was listed in. A type that sends without marks has none to check: its send moves
// the protocol's header, which the guard holds.
void exigirItensComoListados(const ComandoRmr& c)
{
    if (ENVIO_SEM_MARCAS(c.IDtRMR)) return;
    const long long rmr = numero(c.RMR);
    const long long doEnvio = STATUS_ITEM_DO_ENVIO(c.PSE, c.IDtRMR);
    const QString sql = QStringLiteral(
                            "SELECT nENVIO, SPS FROM derec_rmr_reldados WHERE RMR = ? AND SIT_REG = 'E' AND %1 = ? "
                            "ORDER BY ITEM, SUBITEM FOR UPDATE")
                            .arg(porItemDeEstoque(c.IDtRMR) ? QStringLiteral("IDprod") : QStringLiteral("NR_OS"));
    for (const MarcadoRmr& m : c.marcados) {
        const auto chave = inteiro(m.unidade);
        if (!chave) continue;  // the item writer takes none by it
        const QString listado = doEnvio ? QString::number(doEnvio) : m.SPS.trimmed();
        Recordset rs = services::consultarMeridano(sql, {rmr, *chave});
        if (rs.eof())
            throw RecusaRmr(MSG_ITEM_JA_MOVIDO_RMR(c.IDtRMR, m.unidade, rmr, false, 0, std::nullopt));
        for (; !rs.eof(); rs.moveNext()) {
            const Valor& envio = rs["nENVIO"];
            const Valor& sps = rs["SPS"];
            if (envio.texto().trimmed() == m.nENVIO.trimmed() && sps.texto().trimmed() == listado) continue;
            throw RecusaRmr(MSG_ITEM_JA_MOVIDO_RMR(c.IDtRMR, m.unidade, rmr, true,
                                                   plataforma::regras::inteiroOuZero(envio),
                                                   sps.ehNulo() ? std::nullopt : std::optional(sps.inteiro())));
        }
    }
}

}  // namespace

QString MSG_ITEM_JA_MOVIDO_RMR(const QString& IDtRMR, const QString& unidade, long long RMR, bool existe,
                               long long nENVIO, std::optional<long long> SPS)
{
    const QString status = SPS ? STATUS_COM_TEXTO(SPS) : QStringLiteral("SEM STATUS");
    const QString item = (porItemDeEstoque(IDtRMR) ? QStringLiteral("O IDPROD ") : QStringLiteral("A OS ")) + unidade;
    const QString onde = !existe ? QStringLiteral(" JÁ NÃO ESTÁ ENTRE OS ITENS DO RMR NR %1").arg(RMR)
                         : nENVIO ? QStringLiteral(" DO RMR NR %1 JÁ ESTÁ NO ENVIO NR %2 (STATUS >> %3)")
                                        .arg(RMR)
                                        .arg(nENVIO)
                                        .arg(status)
                                  : QStringLiteral(" DO RMR NR %1 JÁ ESTÁ %2")
                                        .arg(RMR)
                                        .arg(SPS ? QStringLiteral("EM ") + status : status);
    return item + onde +
           QStringLiteral(" DESDE QUE A LISTA FOI CARREGADA NESTA TELA. NADA FOI GRAVADO: PESQUISE O RMR NOVAMENTE E "
                          "ENVIE OS ITENS QUE AINDA AGUARDAM ENVIO");
}

// ---------------------------------------------------------------------------------------------
// The steps

ResultadoRmr ENVIAR_RMR(const ComandoRmr& c)
{
    const bool recebe = c.PSE == QLatin1String("182");
    const long long rmr = numero(c.RMR);
    const long long envio = numero(c.nENVIO);
    const QString& tipo = c.IDtRMR;
    // taking a refused sending back moves the sending; a send moves the protocol
    return guardado(recebe ? "DEREC_RMR_POSICAO" : "DEREC_RMR", recebe ? "nENVIO" : "RMR", recebe ? envio : rmr, c.SPS,
                    [&](ResultadoRmr& r) {
                        const StatusPassoRmr p =
                            STATUS_DO_PASSO_RMR(recebe ? PassoRmr::RECEBER_RECUSADO : PassoRmr::ENVIAR, estadoDe(c));
                        exigir(p);
                        // the items a new sending takes, before anything is written
                        if (!recebe || c.SIT_RNCP == QLatin1String("1")) exigirItensComoListados(c);
                        QString processo = recebe ? QStringLiteral("LIBERAR RECUSA") : QStringLiteral("ENVIAR");
                        std::optional<long long> sps = p.envio;
                        if (recebe) {
                            status("derec_rmr", "RMR", rmr, p.cabecalho);
                            GRAVAR_DEREC_RMR_POSICAO(c, QStringLiteral("RECEBER PROTRECUSADO"), p.envio);
                            if (c.SIT_RNCP == QLatin1String("1")) {
                                processo = QStringLiteral("RENVIAR");
                                sps = p.novoEnvio;
                            } else if (c.SIT_RNCP == QLatin1String("2")) {
                                // held back: the items and the units the refusal moved wait to be sent again
                                for (const ItemEnvio& item : itensDoEnvio(envio))
                                    if (const auto os = item.os(); os && umDe(tipo, {"10", "2", "1"}))
                                        GRAVAR_OS_ARQUIVO_POSICAO(*os, 1, p.ordem);
                                statusDosItens(envio, p.itens);
                            }
                        }
                        if (processo == QLatin1String("ENVIAR") || processo == QLatin1String("RENVIAR")) {
                            r.nENVIO = GRAVAR_DEREC_RMR_POSICAO(c, processo, sps);
                            r.SPS_ENVIO = sps;
                            if (!umDe(tipo, {"8", "14"})) GRAVAR_DEREC_RMR_RELDADOS(c, r.nENVIO, sps);
                            if (!umDe(tipo, {"5", "8", "12"})) {
                                if (services::VERIFICAR_ITENS_RMR_PROCESSADOS(rmr) == QLatin1String("S"))
                                    status("derec_rmr", "RMR", rmr, 999);
                            } else {
                                status("derec_rmr", "RMR", rmr, 999);
                                if (tipo == QLatin1String("12") && !c.nDevMerc.isEmpty())
                                    status("devmerc", "nDevMerc", numero(c.nDevMerc), sps);
                                if (umDe(tipo, {"5", "8"})) status("compra", "RMR", rmr, sps);
                                if (tipo == QLatin1String("5")) GRAVAR_FISCAL_ARQXML_ENTRADA(rmr, c.PSE);
                            }
                        }
                        r.SPS_NEW = sps;
                    });
}

ResultadoRmr LIBERAR_ENVIO_RMR(const ComandoRmr& c)
{
    const long long rmr = numero(c.RMR);
    const long long envio = numero(c.nENVIO);
    const QString& tipo = c.IDtRMR;
    // a unit back from an outside repair goes on by its record's repair position: a release that
    // cannot give every unit of the sending its status is refused before anything is written
    const bool porPosicao = tipo == QLatin1String("3") && c.SIT_LDP == QLatin1String("1") &&
                            c.PSE != QLatin1String("185");
    if (porPosicao)
        for (const ItemEnvio& item : itensDoEnvio(envio))
            if (const auto os = item.os()) {
                const StatusPorPosicao d = STATUS_POR_POSICAO_REPARO(*os, lerCtrlepfVivo(*os).sREP);
                if (!d.status) {
                    ResultadoRmr recusado;
                    recusado.recusa = d.recusa;
                    return recusado;
                }
            }
    return guardado("DEREC_RMR_POSICAO", "nENVIO", envio, c.SPS, [&](ResultadoRmr& r) {
        exigirAcessoAoEnvio(envio, QStringLiteral("A LIBERAÇÃO DO ENVIO NR %1").arg(envio));
        EstadoStatusRmr estado = estadoDe(c);
        const StatusPassoRmr p = STATUS_DO_PASSO_RMR(PassoRmr::LIBERAR, estado);
        // the units' refusal waits for each unit (a stock item has none to move); a purchase's or
        // a goods return's holds for the whole sending
        if (!p.envio || umDe(tipo, {"12", "8", "5"})) exigir(p);
        r.SPS_ENVIO = p.envio;
        GRAVAR_DEREC_RMR_POSICAO(c, QStringLiteral("LIBERAR"), r.SPS_ENVIO);
        if (umDe(tipo, {"12", "8", "5"})) {
            // a purchase or a goods return: its documents, its books and the header; its items stay
            status("compra", "RMR", rmr, p.documento);
            if (tipo == QLatin1String("12") && !c.nDevMerc.isEmpty())
                status("devmerc", "nDevMerc", numero(c.nDevMerc), p.documento);
            fiscal::ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(rmr, numero(c.TE), numero(c.PSE));
            if (tipo == QLatin1String("5")) status("derec_rmr", "RMR", rmr, 440);
            else if (tipo == QLatin1String("8")) status("derec_rmr", "RMR", rmr, 104);
            if (c.PSE == QLatin1String("190")) {
                r.IDestq = GRAVAR_ESTOQUE_CENTRAL(c, tipo == QLatin1String("12") ? 32 : 7);
                plataforma::passoComCodigo("L522063", "GRAVAR_ESTOQUE_CENTRAL_ENTRADA", [&] {
                    services::GRAVAR_ESTOQUE_CENTRAL_ENTRADA(r.IDestq ? Valor(r.IDestq) : Valor(),
                                                             rmr ? Valor(rmr) : Valor(), Valor());
                });
            }
            r.SPS_NEW = p.documento;
            return;
        }
        // every live item of the sending, whatever the grid shows
        std::optional<long long> ultimo = p.envio;
        for (const ItemEnvio& item : itensDoEnvio(envio)) {
            fecharItem(envio, item);
            estado.SREP_CTRLEPF = 0;
            estado.CCSP.clear();
            const auto os = item.os();
            if (os && umDe(tipo, {"10", "1"}))
                estado.CCSP = QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
                    QString::number(*os), QStringLiteral("OS"), QStringLiteral("NR_OS"), QStringLiteral("CCSP")));
            else if (os && tipo == QLatin1String("3")) {
                const auto srep = ATUALIZAR_STATUS_CTRLEPF(*os);
                // the record changed since the check above: another workstation's step
                if (porPosicao && !STATUS_POR_POSICAO_REPARO(*os, srep).status) throw core::StatusAlterado();
                estado.SREP_CTRLEPF = srep.value_or(0);
            }
            // a stock item has no service order to move
            if (!os) continue;
            const StatusPassoRmr unidade = STATUS_DO_PASSO_RMR(PassoRmr::LIBERAR, estado);
            exigir(unidade);
            const auto sps = unidade.ordem ? unidade.ordem : ultimo;
            ultimo = sps;
            GRAVAR_OS_ARQUIVO_POSICAO(*os, SIT_OS_DO_PASSO(QStringLiteral("AT.ESPECIFICO"), c.PSE, tipo), sps);
            r.ordens.emplace_back(*os, sps);
            if (c.SIT_LDP == QLatin1String("1"))
                services::retorno_os::MUDAR_STATUS(*os, tipo == QLatin1String("2") ? 430 : 505);
        }
        // the entry document once every item of the protocol is finished (this step's own items
        // included: the summary reads inside the step's unit of work)
        const auto documento = plataforma::regras::inteiro(c.NR_FISCAL);
        if (documento && services::VERIFICAR_ITENS_RMR_FINALIZADOS(rmr) == QLatin1String("S")) {
            if (umDe(tipo, {"3", "1"})) fiscal::ATUALIZAR_STATUS_DOCUMENTO_FISCAL(*documento, numero(c.PSE), 505);
            else if (tipo == QLatin1String("2") && ultimo)
                fiscal::ATUALIZAR_STATUS_DOCUMENTO_FISCAL(*documento, numero(c.PSE), *ultimo);
        }
        r.SPS_NEW = ultimo;
    });
}

ResultadoRmr RECUSAR_ENVIO_RMR(const ComandoRmr& c)
{
    const long long rmr = numero(c.RMR);
    const long long envio = numero(c.nENVIO);
    const QString& tipo = c.IDtRMR;
    return guardado("DEREC_RMR_POSICAO", "nENVIO", envio, c.SPS, [&](ResultadoRmr& r) {
        exigirAcessoAoEnvio(envio, QStringLiteral("A RECUSA DO ENVIO NR %1").arg(envio));
        const StatusPassoRmr p = STATUS_DO_PASSO_RMR(PassoRmr::RECUSAR, estadoDe(c));
        exigir(p);
        GRAVAR_DEREC_RMR_POSICAO(c, QStringLiteral("RECUSAR"), p.envio);
        statusDosItens(envio, p.itens);
        for (const ItemEnvio& item : itensDoEnvio(envio)) {
            const auto os = item.os();
            if (!os) continue;
            if (umDe(tipo, {"10", "2", "1"})) {
                GRAVAR_OS_ARQUIVO_POSICAO(*os, SIT_OS_DO_PASSO(QStringLiteral("RECUSAR"), c.PSE, tipo), p.ordem);
                r.ordens.emplace_back(*os, p.ordem);
            } else if (tipo == QLatin1String("3")) {
                ATUALIZAR_STATUS_CTRLEPF(*os);
            }
        }
        status("derec_rmr", "RMR", rmr, p.cabecalho);
        r.SPS_ENVIO = p.envio;
        r.SPS_RMR = p.cabecalho;
        r.SPS_NEW = p.cabecalho;
    });
}

namespace {

// A sending of the protocol its destination has neither released nor refused.
struct EnvioPendente {
    long long nENVIO = 0;
    long long SPS = 0;
    QString dPSS;  // its destination
    QDate dia;     // the day it was sent
};

std::vector<EnvioPendente> enviosPendentes(long long RMR, long long nENVIO)
{
    Parametros valores{RMR};
    QString sql = QStringLiteral(
        "SELECT nENVIO, SPS, dPSS, DT_EVP FROM DEREC_RMR_POSICAO WHERE RMR = ? AND SIT_REG = 'E' AND "
        "SPS NOT IN (30, 900, 999)");
    if (nENVIO) {
        sql += QStringLiteral(" AND nENVIO = ?");
        valores.push_back(nENVIO);
    }
    std::vector<EnvioPendente> envios;
    for (Recordset rs = services::consultarMeridano(sql + QStringLiteral(" ORDER BY nENVIO"), valores); !rs.eof();
         rs.moveNext())
        envios.push_back({rs["nENVIO"].inteiro(), rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro(), rs["dPSS"].texto(),
                          rs["DT_EVP"].data()});
    return envios;
}

// The live position status of a service order (nothing when it has none).
std::optional<long long> statusDaPosicao(long long NR_OS)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E' LIMIT 1"), {NR_OS});
    if (rs.eof() || rs["SPS"].ehNulo()) return std::nullopt;
    return rs["SPS"].inteiro();
}

// Why the send of the protocol (or of its sending nENVIO) cannot be undone; "" when it can, with
// the sendings to undo.
QString recusaDoEstorno(const ComandoRmr& c, std::vector<EnvioPendente>& envios)
{
    const long long rmr = numero(c.RMR);
    envios = enviosPendentes(rmr, numero(c.nENVIO));
    if (envios.empty())
        return QStringLiteral("O RMR NR %1 NÃO TEM ENVIO AGUARDANDO O DESTINO: O ESTORNO DO ENVIO (ES01) DESFAZ UM "
                              "ENVIO QUE O DESTINO AINDA NÃO LIBEROU NEM RECUSOU. NADA FOI GRAVADO - UMA LIBERAÇÃO DO "
                              "LABORATORIO SE ESTORNA PELA ES02-ESTORNAR LIBERACAO LABORATORIO")
            .arg(rmr);
    // the units whose position the send wrote must still stand where it put them, and no later
    // step may have taken any unit of the sending on meanwhile
    const bool posicoes = umDe(c.IDtRMR, {"1", "2"});
    for (const EnvioPendente& e : envios)
        for (const ItemEnvio& item : itensDoEnvio(e.nENVIO)) {
            const auto os = item.os();
            if (!os) continue;
            if (const auto p = services::posteriores::POSTERIOR_UNIDADE(*os, e.dia))
                return services::posteriores::MENSAGEM_RECUSA(
                    QStringLiteral("O ESTORNO DO ENVIO (ES01) DA OS %1 DO ENVIO NR %2").arg(*os).arg(e.nENVIO), *p);
            if (!posicoes) continue;
            const auto atual = statusDaPosicao(*os);
            if (atual != e.SPS)
                return QStringLiteral("A OS %1 DO ENVIO NR %2 JÁ SAIU DO STATUS QUE O ENVIO LHE DEU (ESTÁ EM %3): "
                                      "NADA FOI GRAVADO - O ENVIO SÓ SE ESTORNA ENQUANTO SUAS UNIDADES AGUARDAM O "
                                      "DESTINO")
                    .arg(*os)
                    .arg(e.nENVIO)
                    .arg(STATUS_COM_TEXTO(atual));
        }
    return {};
}

// The reversal of a send: each pending sending cancelled, its items and the units the send moved
// back to wait for a sending, and the protocol with them.
void desfazerEnvios(const ComandoRmr& c, long long NR_REGEST, ResultadoRmr& r)
{
    const long long rmr = numero(c.RMR);
    std::vector<EnvioPendente> envios;
    if (const QString recusa = recusaDoEstorno(c, envios); !recusa.isEmpty()) throw RecusaRmr(recusa);
    const bool posicoes = umDe(c.IDtRMR, {"1", "2"});
    std::optional<long long> cabecalho;
    for (const EnvioPendente& e : envios) {
        // the protocol waits for a send to the destination of the sending undone
        EstadoStatusRmr estado = estadoDe(c);
        estado.dPSS = e.dPSS;
        const StatusPassoRmr p = STATUS_DO_PASSO_RMR(PassoRmr::ESTORNAR, estado);
        exigir(p);
        cabecalho = p.cabecalho;
        r.SPS_ENVIO = p.envio;
        r.SPS_NEW = p.itens;
        detalheDoEstornoRmr(NR_REGEST, QStringLiteral("DEREC_RMR_POSICAO"), QStringLiteral("nENVIO"),
                            QString::number(e.nENVIO));
        const std::vector<ItemEnvio> itens = itensDoEnvio(e.nENVIO);
        services::posicoes_protocolo::CANCELAR_ENVIO_RMR(e.nENVIO, *p.envio);
        services::posicoes_protocolo::DESLIGAR_ITENS_RMR(e.nENVIO, *p.itens);
        for (const ItemEnvio& item : itens) {
            const auto os = item.os();
            if (!os) continue;
            if (posicoes) GRAVAR_OS_ARQUIVO_POSICAO(*os, 1, p.ordem);
            r.ordens.emplace_back(*os, posicoes ? p.ordem : statusDaPosicao(*os));
        }
        r.envios.push_back(e.nENVIO);
    }
    status("derec_rmr", "RMR", rmr, cabecalho);
}

// A sending as the laboratory's release left it: the release's day and the units whose position
// the send wrote, each still where the release put it.
struct Liberacao {
    QDate dia;
    std::vector<long long> unidades;
};

// Why the laboratory's release of the sending cannot be undone; "" when it can, with what it gave.
QString recusaDaLiberacao(const ComandoRmr& c, Liberacao& l)
{
    const long long envio = numero(c.nENVIO);
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT SPS, SIT_LDP, DT_LDP, DT_RNCP FROM DEREC_RMR_POSICAO WHERE nENVIO = ? AND SIT_REG = 'E'"),
        {envio});
    const QString fim = QStringLiteral(" NADA FOI GRAVADO - O ESTORNO DA LIBERAÇÃO (ES02) SÓ DESFAZ UMA LIBERAÇÃO DO "
                                       "LABORATORIO CUJAS UNIDADES NINGUÉM MOVEU AINDA");
    if (rs.eof()) return {};  // the guarded step finds the sending gone
    if (!rs["DT_RNCP"].ehNulo() || rs["SIT_LDP"].texto() == QLatin1String("2"))
        return QStringLiteral("O ENVIO NR %1 FOI RECUSADO PELO LABORATORIO, NÃO LIBERADO:").arg(envio) + fim +
               QStringLiteral(" - O ENVIO RECUSADO VOLTA AO RECEBIMENTO PELA RC06-RECEBER RMR RECUSADO");
    if (rs["SPS"].ehNulo() || rs["SPS"].inteiro() != 999)
        return QStringLiteral("O ENVIO NR %1 AINDA NÃO FOI LIBERADO PELO LABORATORIO:").arg(envio) + fim +
               QStringLiteral(" - UM ENVIO QUE AGUARDA O LABORATORIO SE ESTORNA PELA ES01-ESTORNAR ENVIO RMR");
    // the units whose position the send wrote are the ones put back where the send left them;
    // the release of another type no reversal of this program undoes: each unit goes on from
    // where the release put it
    if (!umDe(c.IDtRMR, {"1", "2"})) {
        QString r = QStringLiteral("NENHUM ESTORNO DESTE PROGRAMA DESFAZ A LIBERAÇÃO DE ") +
                    (c.IDtRMR.isEmpty() ? QStringLiteral("UM RMR SEM TIPO") : QStringLiteral("UM RMR DO TIPO ") + c.IDtRMR) +
                    (c.IDtRMR == QLatin1String("3") ? QStringLiteral(" (ELA ENCERROU O CTRLEPF DE SUAS UNIDADES)")
                                                    : QString()) +
                    QStringLiteral(": NADA FOI GRAVADO");
        bool algumaUnidade = false;
        for (const ItemEnvio& item : itensDoEnvio(envio)) {
            const auto os = item.os();
            const auto atual = os ? statusDaPosicao(*os) : std::nullopt;
            if (!atual) continue;
            algumaUnidade = true;
            r += QStringLiteral(" - A OS %1 ESTÁ EM %2: ").arg(*os).arg(STATUS_COM_TEXTO(atual)) +
                 services::posteriores::SEGUE_PELO_PROCESSO(*atual);
        }
        if (!algumaUnidade) r += QStringLiteral(" - O ENVIO NÃO TEM UNIDADE QUE SIGA POR UM PASSO DESTE PROGRAMA");
        return r;
    }
    l.dia = rs["DT_LDP"].data();
    // what the release gave each unit, as the release computes it
    EstadoStatusRmr estado = estadoDe(c);
    estado.PRC = QStringLiteral("97505");
    estado.PSE = QStringLiteral("186");
    estado.SIT_LDP = QStringLiteral("1");
    const StatusPassoRmr sendo = STATUS_DO_PASSO_RMR(PassoRmr::LIBERAR, estado);
    for (const ItemEnvio& item : itensDoEnvio(envio)) {
        const auto os = item.os();
        if (!os) continue;
        if (c.IDtRMR == QLatin1String("1"))
            estado.CCSP = QString::number(core::BUSCAR_CODIGO_POR_TEXTO(QString::number(*os), QStringLiteral("OS"),
                                                                        QStringLiteral("NR_OS"), QStringLiteral("CCSP")));
        const StatusPassoRmr unidade = STATUS_DO_PASSO_RMR(PassoRmr::LIBERAR, estado);
        const auto dado = unidade.ordem ? unidade.ordem : sendo.envio;
        // a unit without a live position had none moved by the release
        const auto atual = statusDaPosicao(*os);
        if (atual && atual != dado)
            return QStringLiteral("A OS %1 DO ENVIO NR %2 JÁ SEGUIU DEPOIS DA LIBERAÇÃO (ESTÁ EM %3):")
                       .arg(*os)
                       .arg(envio)
                       .arg(STATUS_COM_TEXTO(atual)) +
                   fim + QStringLiteral(" - ESTORNE PRIMEIRO O PASSO QUE A MOVEU");
        if (const auto p = services::posteriores::POSTERIOR_UNIDADE(*os, l.dia))
            return services::posteriores::MENSAGEM_RECUSA(
                QStringLiteral("O ESTORNO DA LIBERAÇÃO (ES02) DA OS %1 DO ENVIO NR %2").arg(*os).arg(envio), *p);
        if (atual) l.unidades.push_back(*os);
    }
    return {};
}

// The laboratory's release undone: the sending back at the laboratory, its items open again with it, each unit back at the send's status and the return ledger back at
// the status of a received unit (where the release left it).
void desfazerLiberacao(const ComandoRmr& c, const StatusPassoRmr& p, ResultadoRmr& r)
{
    Liberacao l;
    if (const QString recusa = recusaDaLiberacao(c, l); !recusa.isEmpty()) throw RecusaRmr(recusa);
    const long long envio = numero(c.nENVIO);
    // the release's stamp stays on the sending beside the reversal's log, as the release wrote it
    if (p.envio) services::posicoes_protocolo::MUDAR_STATUS_ENVIO_RMR(envio, *p.envio);
    statusDosItens(envio, p.itens);
    const long long devolvido = c.IDtRMR == QLatin1String("2") ? 430 : 505;
    for (const long long os : l.unidades) {
        GRAVAR_OS_ARQUIVO_POSICAO(os, SIT_OS_DO_PASSO(QStringLiteral("ENVIAR"), c.PSE, c.IDtRMR), p.envio);
        r.ordens.emplace_back(os, p.envio);
        const Recordset livro = services::consultarMeridano(
            QStringLiteral("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS = ? AND SIT_REG = 'E' LIMIT 1"), {os});
        if (!livro.eof() && !livro["SPS"].ehNulo() && livro["SPS"].inteiro() == devolvido)
            services::retorno_os::MUDAR_STATUS(os, 49);
    }
}

}  // namespace

QString RECUSA_ESTORNO_RMR(const ComandoRmr& c)
{
    const StatusPassoRmr p = STATUS_DO_PASSO_RMR(PassoRmr::ESTORNAR, estadoDe(c));
    if (!p.recusa.isEmpty()) return p.recusa;
    if (c.PSE == QLatin1String("9407")) {
        // undoing the release is the destination's decision as the release was
        if (const QString recusa = recusaDoAcessoAoEnvio(numero(c.nENVIO)); !recusa.isEmpty())
            return recusaDoPasso(recusa, PASSO_ESTORNO_LIBERACAO);
        Liberacao l;
        return recusaDaLiberacao(c, l);
    }
    if (c.PSE != QLatin1String("9236")) return p.recusa;
    std::vector<EnvioPendente> envios;
    return recusaDoEstorno(c, envios);
}

ResultadoRmr ESTORNAR_RMR(const ComandoRmr& c, const QString& CES, const QString& JUSTIFICATIVA, bool detalhes)
{
    const bool liberacao = c.PSE == QLatin1String("9407");
    const bool envioEstornado = c.PSE == QLatin1String("9236");
    const long long envio = numero(c.nENVIO);
    // the reversal of a laboratory release moves its sending; the reversal of a send the protocol
    // shown (or the sending, where one is shown)
    const char* tabela = liberacao || (envioEstornado && envio) ? "DEREC_RMR_POSICAO"
                         : envioEstornado                       ? "DEREC_RMR"
                                                                : nullptr;
    const char* chave = tabela && QLatin1String(tabela) == QLatin1String("DEREC_RMR") ? "RMR" : "nENVIO";
    const long long valor = QLatin1String(chave) == QLatin1String("RMR") ? numero(c.RMR) : envio;
    return guardado(tabela, chave, valor, c.SPS, [&](ResultadoRmr& r) {
        if (liberacao) exigirAcessoAoEnvio(envio, PASSO_ESTORNO_LIBERACAO);
        const StatusPassoRmr p = STATUS_DO_PASSO_RMR(PassoRmr::ESTORNAR, estadoDe(c));
        exigir(p);
        // the dispatch maintenance's log row is its own writer's (GRAVAR_REG_ESTORNO), under its code
        r.NR_REGEST = detalhes ? GRAVAR_SIS_REG_ESTORNO(c, CES, JUSTIFICATIVA)
                               : plataforma::passoComCodigo("D-0479-00023", "GRAVAR_REG_ESTORNO", [&] {
                                     return GRAVAR_SIS_REG_ESTORNO(c.PSE, QStringLiteral("RMR"), numero(c.RMR), CES,
                                                                   JUSTIFICATIVA);
                                 });
        if (envioEstornado) {
            desfazerEnvios(c, r.NR_REGEST, r);
        } else if (liberacao) {
            desfazerLiberacao(c, p, r);
            r.SPS_ENVIO = p.envio;
            r.SPS_NEW = p.itens;
        }
    });
}

bool ENVIO_SEM_MARCAS(const QString& IDtRMR)
{
    // the type as its text stands ("05" is none of them)
    return QStringList{IDtRMR_COMPRA.texto(), IDtRMR_AQUISICAO.texto(), IDtRMR_MATERIAL.texto()}.contains(IDtRMR);
}

bool TIPO_COM_RELACAO_ESTOQUE(const QString& IDtRMR)
{
    return plataforma::texto::umDe(IDtRMR, {"4", "5", "6", "8", "11", "12", "14", "15"});
}

std::optional<plataforma::Codigo> DESTINO_DO_ENVIO_RMR(const QString& PSE)
{
    static const std::pair<plataforma::Processo, plataforma::Codigo> DESTINOS[] = {
        {PSE_RMR_ENVIAR_LABORATORIO, DPSS_LABORATORIO},
        {PSE_RMR_ENVIAR_ESTOQUE, DPSS_ESTOQUE},
        {PSE_RMR_ENVIAR_CTRLQ, DPSS_CTRLQ},
        {PSE_RMR_ENVIAR_CTRLP, DPSS_CTRLP},
        {PSE_RMR_ENVIAR_FERRAMENTARIA, DPSS_FERRAMENTARIA}};
    for (const auto& [opcao, destino] : DESTINOS)
        if (plataforma::Processo::lido(PSE) == opcao) return destino;
    return std::nullopt;
}

QString STATUS_COM_TEXTO(std::optional<long long> sps)
{
    return sps ? services::STATUS_COM_TEXTO(*sps) : QStringLiteral("SEM ALTERAÇÃO");
}

QString MSG_ESTORNO_RMR(const ResultadoRmr& r, long long nENVIO)
{
    const std::vector<long long> envios = r.envios.empty() ? std::vector<long long>{nENVIO} : r.envios;
    QStringList partes;
    for (long long e : envios)
        partes << QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(e) +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> ") + STATUS_COM_TEXTO(r.SPS_ENVIO);
    QString texto = partes.join(QStringLiteral(" / "));
    for (const auto& [os, sps] : r.ordens)
        texto += QStringLiteral(" - OS ") + QString::number(os) + QStringLiteral(" >> ") + STATUS_COM_TEXTO(sps);
    return texto;
}

QString MSG_RECUSA_RMR(const ResultadoRmr& r, long long nENVIO, long long RMR)
{
    QString texto = QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(nENVIO) +
                    QStringLiteral(" RECUSADO COM SUCESSO - STATUS >> ") + STATUS_COM_TEXTO(r.SPS_ENVIO);
    if (r.SPS_RMR) texto += QStringLiteral(" - RMR NR >>>> ") + QString::number(RMR) + QStringLiteral(" >> ") +
                            STATUS_COM_TEXTO(r.SPS_RMR);
    for (const auto& [os, sps] : r.ordens)
        texto += QStringLiteral(" - OS ") + QString::number(os) + QStringLiteral(" >> ") + STATUS_COM_TEXTO(sps);
    return texto;
}

QString MSG_PASSO_RMR(const ResultadoRmr& r, long long nENVIO, bool liberacao)
{
    const auto comTexto = STATUS_COM_TEXTO;
    QString texto = QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(nENVIO) +
                    (liberacao ? QStringLiteral(" LIBERADO COM SUCESSO") : QStringLiteral(" GRAVADO COM SUCESSO")) +
                    QStringLiteral(" - STATUS >> ") + comTexto(r.SPS_ENVIO);
    if (liberacao)
        for (const auto& [os, sps] : r.ordens)
            texto += QStringLiteral(" - OS ") + QString::number(os) + QStringLiteral(" >> ") + comTexto(sps);
    return texto;
}

// ---------------------------------------------------------------------------------------------
// The writers
// Each writer the steps share runs under its own error code and name: a failure in it is reported
// under them, whichever step's trap catches it.

static long long gravarPosicaoEnvio(const ComandoRmr& c, const QString& PROCESSO, std::optional<long long> SPS)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const Valor sps = SPS ? Valor(*SPS) : Valor();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    if (PROCESSO == QLatin1String("ENVIAR") || PROCESSO == QLatin1String("RENVIAR")) {
        NovaLinha envio(QStringLiteral("DEREC_RMR_POSICAO"));
        envio["RMR"] = plataforma::regras::chaveDeBusca(c.RMR);
        envio["IDtENTREGA"] = plataforma::regras::chaveDeBusca(c.IDtENTREGA);
        envio["IDtENVIO"] = plataforma::regras::chaveDeBusca(c.IDtENVIO);
        envio["dPSS"] = plataforma::regras::chaveDeBusca(c.dPSS);
        envio["cSetor"] = plataforma::regras::chaveDeBusca(c.cSetor);
        envio["DT_EVP"] = momento.data;
        envio["HR_EVP"] = momento.hora;
        envio["CF_EVP"] = usuario();
        envio["OBS_EVP"] = textoOuNulo(c.OBS_EVP);
        for (const char* liberacao : {"DT_LDP", "HR_LDP", "CF_LDP", "OBS_LDP"})
            envio[QLatin1String(liberacao)] = Valor();
        envio["QTDE"] = c.QTDE;
        envio["SPS"] = sps;
        envio["SIT_REG"] = "E";
        return envio.gravar(G_CONEXAO);
    }

    // the step on the sending's live row; a value not given leaves its column as it is
    QStringList colunas;
    Parametros valores;
    const auto definir = [&](const char* coluna, const Valor& valor) {
        colunas << QLatin1String(coluna) + QStringLiteral(" = ?");
        valores.push_back(valor);
    };
    const auto seDado = [&](const char* coluna, const Valor& valor) {
        if (!valor.ehNulo()) definir(coluna, valor);
    };
    if (PROCESSO == QLatin1String("RECUSAR") || PROCESSO == QLatin1String("LIBERAR")) {
        seDado("CF_LDP", usuario());
        definir("DT_LDP", momento.data);
        definir("HR_LDP", momento.hora);
        seDado("OBS_LDP", textoOuNulo(c.OBS_LDP));
        seDado("SIT_LDP", plataforma::regras::chaveDeBusca(c.SIT_LDP));
    }
    if (PROCESSO == QLatin1String("RECUSAR")) {
        seDado("SIT_RNCP", plataforma::regras::chaveDeBusca(c.SIT_RNCP));
        seDado("sRNCP", plataforma::regras::chaveDeBusca(c.sRNCP));
        seDado("CF_RNCP", usuario());
        definir("DT_RNCP", momento.data);
        definir("HR_RNCP", momento.hora);
        seDado("OBS_RNCP", textoOuNulo(c.OBS_RNCP));
    }
    if (PROCESSO == QLatin1String("RECEBER PROTRECUSADO")) {
        seDado("CF_LNCP", usuario());
        definir("DT_LNCP", momento.data);
        definir("HR_LNCP", momento.hora);
        seDado("OBS_LNCP", textoOuNulo(c.OBS_LNCP));
    }
    seDado("SPS", sps);
    colunas << QStringLiteral("SIT_REG = 'E'");
    const long long envio = numero(c.nENVIO);
    services::posicoes_protocolo::ALTERAR_ENVIO_RMR(envio, {colunas, valores});
    return envio;
}

long long GRAVAR_DEREC_RMR_POSICAO(const ComandoRmr& c, const QString& PROCESSO, std::optional<long long> SPS)
{
    return plataforma::passoComCodigo("D-0144-00044", "GRAVAR_DEREC_RMR_POSICAO",
                                      [&] { return gravarPosicaoEnvio(c, PROCESSO, SPS); });
}

static void ligarItensEnvio(const ComandoRmr& c, long long nENVIO, std::optional<long long> SPS)
{
    const QString& tipo = c.IDtRMR;
    const auto ligar = [&](const QString& coluna, const Valor& chave) {
        services::posicoes_protocolo::LIGAR_ITENS_RMR(plataforma::regras::chaveDeBusca(c.RMR), nENVIO,
                                                      SPS ? Valor(*SPS) : Valor(), coluna, chave);
    };
    // a purchase's protocol goes whole
    if (tipo == QLatin1String("5")) {
        ligar({}, Valor());
        return;
    }
    // a unit the list showed once per part number of its product goes once
    QSet<long long> ligadas;
    for (const MarcadoRmr& marcado : c.marcados) {
        const auto chave = plataforma::regras::inteiro(marcado.unidade);
        if (!chave || ligadas.contains(*chave)) continue;
        ligadas.insert(*chave);
        ligar(porItemDeEstoque(tipo) ? QStringLiteral("IDprod") : QStringLiteral("NR_OS"), *chave);
        // the unit's live external-repair record: a record of an earlier trip stays as it closed
        if (tipo == QLatin1String("3")) {
            if (SPS) services::ATUALIZAR_STATUS_CTRLEPF_VIVO(*chave, *SPS);
        } else if (umDe(tipo, {"1", "2"}))
            GRAVAR_OS_ARQUIVO_POSICAO(*chave, SIT_OS_DO_PASSO(QStringLiteral("ENVIAR"), c.PSE, tipo), SPS);
    }
}

void GRAVAR_DEREC_RMR_RELDADOS(const ComandoRmr& c, long long nENVIO, std::optional<long long> SPS)
{
    plataforma::passoComCodigo("D-0144-00033", "GRAVAR_DEREC_RMR_RELDADOS ", [&] { ligarItensEnvio(c, nENVIO, SPS); });
}

long long SIT_OS_DO_PASSO(const QString& PROCESSO, const QString& PSE, const QString& IDtRMR)
{
    if (PROCESSO == QLatin1String("RECUSAR")) return 1;
    if (PSE == QLatin1String("185")) return 16;
    if (PSE == QLatin1String("189")) return IDtRMR == QLatin1String("2") ? 6 : 7;
    if (PSE == QLatin1String("186")) return 3;
    return 1;
}

static void gravarPosicaoOs(long long NR_OS, long long SIT_OS, std::optional<long long> SPS)
{
    services::Atribuicoes a;
    a.add("SIT_OS", SIT_OS);
    if (SPS) a.add("SPS", *SPS);
    services::posicao_os::ALTERAR(NR_OS, a);
}

void GRAVAR_OS_ARQUIVO_POSICAO(long long NR_OS, long long SIT_OS, std::optional<long long> SPS)
{
    plataforma::passoComCodigo("D-0144-00080", "GRAVAR_OS_ARQUIVO_POSICAO",
                               [&] { gravarPosicaoOs(NR_OS, SIT_OS, SPS); });
}

void GRAVAR_FISCAL_ARQXML_ENTRADA(long long RMR, const QString& PSE)
{
    plataforma::passoComCodigo("D-0144-00079", "GRAVAR_FISCAL_ARQXML_ENTRADA",
                               [&] { fiscal::ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(RMR, 1, numero(PSE)); });
}

static std::optional<long long> fecharCtrlepf(long long NR_OS)
{
    const CtrlepfVivo vivo = lerCtrlepfVivo(NR_OS);
    if (!vivo.existe) return std::nullopt;
    // the dispatches and remittances the unit's records travelled in, before they close
    const Recordset viagens = services::consultarMeridano(
        QStringLiteral("SELECT DISTINCT NR_ENVIO, NR_RMT FROM OS_CTRLEPF WHERE NR_OS = ? AND "
                       "(SIT_REG = 'E' OR SIT_REG IS NULL)"),
        {NR_OS});
    services::registro_ctrlepf::FECHAR(NR_OS, vivo.semCobranca ? 953 : 952);
    // the trip of a dispatch's or a remittance's last unit is over: it closes with it
    for (Recordset v = viagens; !v.eof(); v.moveNext()) {
        if (const long long envio = plataforma::regras::inteiroOuZero(v["NR_ENVIO"]))
            services::registro_ctrlepf::FECHAR_ENVIO(envio, 952);
        if (const long long remessa = plataforma::regras::inteiroOuZero(v["NR_RMT"]))
            services::registro_ctrlepf::FECHAR_REMESSA(remessa, 952);
    }
    return vivo.sREP;
}

std::optional<long long> ATUALIZAR_STATUS_CTRLEPF(long long NR_OS)
{
    return plataforma::passoComCodigo("Y-200-00429", "ATUALIZAR_STATUS_CTRLEPF", [&] { return fecharCtrlepf(NR_OS); });
}

static long long gravarEstoqueCentral(const ComandoRmr& c, long long cMIOE)
{
    // the document that brought the material in: the released sending
    return services::GRAVAR_ESTOQUE_CENTRAL(
        {cMIOE, plataforma::regras::chaveDeBusca(c.NR_FISCAL), plataforma::regras::chaveDeBusca(c.TE),
         plataforma::regras::chaveDeBusca(c.IDtRS), plataforma::regras::chaveDeBusca(c.CRS),
         plataforma::regras::chaveDeBusca(c.CMZ), QStringLiteral("ENVIO"), plataforma::regras::chaveDeBusca(c.nENVIO),
         104});
}

long long GRAVAR_ESTOQUE_CENTRAL(const ComandoRmr& c, long long cMIOE)
{
    return plataforma::passoComCodigo("C127058", "GRAVAR_ESTOQUE_CENTRAL",
                                      [&] { return gravarEstoqueCentral(c, cMIOE); });
}

long long GRAVAR_SIS_REG_ESTORNO(const QString& PSE, const QString& CTRL, const Valor& NR_CTRL, const QString& CES,
                                 const QString& JUSTIFICATIVA)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    NovaLinha estorno(QStringLiteral("SIS_REG_ESTORNO"));
    estorno["PSE"] = plataforma::regras::chaveDeBusca(PSE);
    estorno["CTRL"] = CTRL;
    estorno["NR_CTRL"] = NR_CTRL;
    estorno["CES"] = plataforma::regras::chaveDeBusca(CES);
    estorno["JUSTIFICATIVA"] = textoOuNulo(JUSTIFICATIVA);
    estorno["CUS"] = usuario();
    estorno["DT_EM"] = momento.data;
    estorno["HR_EM"] = momento.hora;
    estorno["SIT_REG"] = "E";
    return estorno.gravar(G_CONEXAO);
}

long long GRAVAR_SIS_REG_ESTORNO(const ComandoRmr& c, const QString& CES, const QString& JUSTIFICATIVA)
{
    return plataforma::passoComCodigo("Y-0454-00042", "GRAVAR_SIS_REG_ESTORNO", [&] {
        const long long registro =
            GRAVAR_SIS_REG_ESTORNO(c.PSE, QStringLiteral("RMR"), numero(c.RMR), CES, JUSTIFICATIVA);
        OBTER_DETALHE(registro, numero(c.RMR));
        return registro;
    });
}

void OBTER_DETALHE(long long NR_REGEST, long long RMR)
{
    plataforma::passoComCodigo("Y-0454-00043", "OBTER_DETALHE", [&] {
        QStringList ordens;
        for (Recordset rs = services::consultarMeridano(
                 QStringLiteral("SELECT NR_OS FROM DEREC_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E' "
                                "ORDER BY ITEM, SUBITEM, NR_OS"),
                 {RMR});
             !rs.eof(); rs.moveNext())
            if (!rs["NR_OS"].ehNulo()) ordens << rs["NR_OS"].texto();
        for (const QString& os : ordens)
            detalheDoEstornoRmr(NR_REGEST, QStringLiteral("DEREC_RMR_RELDADOS"), QStringLiteral("NR_OS"), os);
    });
}

void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST, const QString& TABELA, const QString& CAMPO,
                                    const QString& INFORMACAO)
{
    GRAVAR_SIS_REG_ESTORNO_DETALHE(NR_REGEST, TABELA, CAMPO, Valor(INFORMACAO));
}

void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST, const QString& TABELA, const QString& CAMPO,
                                    const Valor& INFORMACAO)
{
    services::executarMeridano(
        QStringLiteral(
            "INSERT INTO SIS_REG_ESTORNO_DETALHE (NR_REGEST, TABELA, CAMPO, INFORMACAO) VALUES (?, ?, ?, ?)"),
        {NR_REGEST, TABELA, CAMPO, INFORMACAO});
}

QString BUSCAR_MOTIVO_ESTORNO(const QString& PSE, const QString& STATUS)
{
    Parametros valores{STATUS};
    QString sql = QStringLiteral("SELECT CES FROM ZTR_ESTORNO WHERE STATUS = ?");
    if (!PSE.isEmpty()) {
        sql += QStringLiteral(" AND PSE = ? AND SIT_REG = 'E'");
        valores.push_back(plataforma::regras::chaveDeBusca(PSE));
    }
    sql += QStringLiteral(" ORDER BY CES LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    return rs.eof() ? QString() : rs["CES"].texto();
}

}  // namespace receiving
