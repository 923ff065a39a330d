#include "passos_posteriores.h"

#include "meridano.h"

#include "platform/db.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

using plataforma::db::Recordset;

namespace services::posteriores {

// ---------------------------------------------------------------------------------------------
// External repair

namespace {

// Where the maintenance offers the steps a refusal sends the user to.
const QString MANUTENCAO = QStringLiteral("SUPERVISOR › CTRL EPF › Manutenção CTRLEPF");

// The later steps an external-repair record shows, latest first: a reader asks for those after
// its own step.
enum class Depois { Retorno, Cliente, Fornecedor, Nota, Remessa, Status };

// The live records of the condition, with what each later step leaves on them: the return note,
// the customer's decision, the supplier's position, the live remittance with the invoice issued
// from its pre-note, and the dispatch's purchase order.
Recordset registros(const QString& condicao, long long chave)
{
    return consultarMeridano(
        QStringLiteral(
            "SELECT C.NR_CTRLEPF, C.NR_OS, C.SPS, Z.STATUS, C.sREP, C.SIT_ORCA, C.RMR, C.NR_NFR, "
            "(SELECT P.POSICAO_REPARO FROM os_ctrlepf_ztrposreparo P WHERE P.sREP = C.sREP LIMIT 1) AS POSICAO, "
            "(SELECT S.SITUACAO_ORCA FROM os_ctrlepf_sitorca S WHERE S.SIT_ORCA = C.SIT_ORCA LIMIT 1) AS SITUACAO, "
            "M.NR_RMT AS REMESSA, M.RMX, "
            "(SELECT N.NR_DF FROM fiscal_arqlf_arqsaida A JOIN fiscal_arqlf_nfe_proprio N "
            "ON N.NR_FISCAL = A.NR_FISCAL AND N.SIT_REG = 'E' WHERE A.RMX = M.RMX AND A.SIT_REG = 'E' LIMIT 1) AS NFE, "
            "(SELECT O.NR_OCF FROM ctrlepf_envio_ocf O WHERE O.NR_ENVIO = C.NR_ENVIO AND O.SIT_REG = 'E' "
            "LIMIT 1) AS OCF "
            "FROM os_ctrlepf C "
            "LEFT JOIN ztr_status Z ON Z.SPS = C.SPS "
            "LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = C.NR_RMT AND M.SIT_REG = 'E' "
            "WHERE C.SIT_REG = 'E' AND %1 ORDER BY C.NR_CTRLEPF")
            .arg(condicao),
        {chave});
}

QString texto(const Recordset& rs, const char* campo)
{
    return rs[campo].ehNulo() ? QString() : rs[campo].texto().trimmed();
}

// "384-AGUARDA POSICAO FORNECEDOR"
QString status(const Recordset& rs)
{
    const QString t = texto(rs, "STATUS");
    return texto(rs, "SPS") + (t.isEmpty() ? QString() : QStringLiteral("-") + t);
}

QString registro(const Recordset& rs)
{
    return QStringLiteral("O CTRLEPF %1 (OS %2)").arg(texto(rs, "NR_CTRLEPF"), texto(rs, "NR_OS"));
}

bool decidido(const Recordset& rs)
{
    const QString s = texto(rs, "SIT_ORCA");
    return !s.isEmpty() && s != QLatin1String("9");
}

// What a later step of those asked for left on the record; empty when none. `espera` are the
// statuses the record waits at while nothing came after the step (none: not asked).
Posterior doRegistro(const Recordset& rs, std::initializer_list<Depois> pedidos,
                     std::initializer_list<long long> espera = {})
{
    const auto pedido = [&](Depois d) { return std::find(pedidos.begin(), pedidos.end(), d) != pedidos.end(); };
    const QString quem = registro(rs);
    const long long sps = rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro();
    const auto listaEm = [&] {
        if (sps == 384)
            return QStringLiteral("O CTRLEPF AGUARDA A POSIÇÃO DO FORNECEDOR (%1 › Posição Reparo ou Orçamento)")
                .arg(MANUTENCAO);
        return QStringLiteral("O CTRLEPF SEGUE PELO PASSO QUE O LISTA EM %1").arg(status(rs));
    };
    if (pedido(Depois::Retorno) && (!rs["RMR"].ehNulo() || !rs["NR_NFR"].ehNulo())) {
        const QString rmr = texto(rs, "RMR");
        return {QStringLiteral("%1 JÁ VOLTOU DO FORNECEDOR (NF RETORNO %2, PROTOCOLO RMR %3)")
                    .arg(quem, texto(rs, "NR_NFR"), rmr),
                QStringLiteral("A UNIDADE SEGUE PELO SEU PROTOCOLO DE RECEBIMENTO RMR %1 (RMR › RC00-ENVIAR MATERIAL "
                               "LABORATORIO)")
                    .arg(rmr)};
    }
    if (pedido(Depois::Cliente) && decidido(rs)) {
        const QString situacao = texto(rs, "SITUACAO");
        const QString passo = QStringLiteral("%1 JÁ TEM A POSIÇÃO DO CLIENTE SOBRE O ORÇAMENTO (%2)")
                                  .arg(quem, situacao.isEmpty() ? texto(rs, "SIT_ORCA") : situacao);
        // the customer's position is the last step while the record stands where it left it
        if (sps == 388 || sps == 389)
            return {passo, QStringLiteral("ESTORNE PRIMEIRO A POSIÇÃO DO CLIENTE (%1 › ESTORNO › E04-ESTORNAR POSIÇÃO "
                                          "CLIENTE)")
                               .arg(MANUTENCAO)};
        return {passo + QStringLiteral(" E O FORNECEDOR JÁ SEGUIU DEPOIS DELA"), listaEm()};
    }
    if (pedido(Depois::Fornecedor) && !rs["sREP"].ehNulo()) {
        const QString posicao = texto(rs, "POSICAO");
        return {QStringLiteral("%1 JÁ TEM A POSIÇÃO DO FORNECEDOR (%2)")
                    .arg(quem, texto(rs, "sREP") + (posicao.isEmpty() ? QString() : QStringLiteral("-") + posicao)),
                QStringLiteral("ESTORNE PRIMEIRO A POSIÇÃO DO FORNECEDOR (%1 › ESTORNO › E02-ESTORNAR ORÇAMENTO OU "
                               "E03-ESTORNAR POSIÇÃO REPARO)")
                    .arg(MANUTENCAO)};
    }
    if (pedido(Depois::Nota) && !rs["NFE"].ehNulo())
        return {QStringLiteral("A NOTA FISCAL DA REMESSA %1 (RMX %2) JÁ FOI EMITIDA: NF-E %3 - %4 ESTÁ NO FORNECEDOR")
                    .arg(texto(rs, "REMESSA"), texto(rs, "RMX"), texto(rs, "NFE"), quem),
                listaEm()};
    const bool esperando = std::find(espera.begin(), espera.end(), sps) != espera.end();
    // a record taken out of its remittance keeps the remittance's number, back at the dispatch's wait
    if (pedido(Depois::Remessa) && !rs["REMESSA"].ehNulo() && !esperando)
        return {QStringLiteral("%1 ESTÁ NA REMESSA %2 (RMX %3)").arg(quem, texto(rs, "REMESSA"), texto(rs, "RMX")),
                QStringLiteral("ESTORNE PRIMEIRO A REMESSA (SUPERVISOR › CTRL EPF › Remessa CTRLEPF › ESTORNAR › "
                               "9665-ESTORNAR REMESSA CTRLEPF)")};
    if (pedido(Depois::Status) && !esperando) {
        // the purchasing program remits a dispatch under its purchase order and leaves no
        // remittance of this program: the record's status is what it writes
        if (!rs["OCF"].ehNulo() && rs["REMESSA"].ehNulo())
            return {QStringLiteral("A ORDEM DE COMPRA %1 DO ENVIO JÁ FOI BAIXADA E %2 REMETIDO AO FORNECEDOR (%3)")
                        .arg(texto(rs, "OCF"), quem, status(rs)),
                    listaEm()};
        return {QStringLiteral("%1 JÁ SEGUIU PARA %2").arg(quem, status(rs)), listaEm()};
    }
    return {};
}

Posterior primeiro(const QString& condicao, long long chave, std::initializer_list<Depois> pedidos,
                   std::initializer_list<long long> espera = {})
{
    for (Recordset rs = registros(condicao, chave); !rs.eof(); rs.moveNext())
        if (Posterior p = doRegistro(rs, pedidos, espera)) return p;
    return {};
}

}  // namespace

Posterior DEPOIS_DO_ENVIO(long long NR_ENVIO)
{
    return primeiro(QStringLiteral("C.NR_ENVIO = ?"), NR_ENVIO,
                    {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota, Depois::Remessa,
                     Depois::Status},
                    {382, 770});
}

Posterior DEPOIS_DA_REMESSA(long long NR_RMT)
{
    return primeiro(QStringLiteral("C.NR_RMT = ?"), NR_RMT,
                    {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota, Depois::Status}, {383});
}

Posterior DEPOIS_DA_POSICAO_DO_FORNECEDOR(long long NR_OS)
{
    return primeiro(QStringLiteral("C.NR_OS = ?"), NR_OS, {Depois::Retorno, Depois::Cliente});
}

Posterior DEPOIS_DA_POSICAO_DO_CLIENTE(long long NR_OS)
{
    return primeiro(QStringLiteral("C.NR_OS = ?"), NR_OS, {Depois::Retorno});
}

}  // namespace services::posteriores
