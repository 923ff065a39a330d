/*
 * Answers which steps would take a service order as it stands now, by asking the gate, queue and
 * list functions of the steps themselves. The constructor narrows the catalogue's processes once
 * into two stored lists, gates and queues. `quemToma` reads the order's position afresh on each
 * call, asks both lists and then the external-repair dispatch and remittance. `familiaOuFim` works
 * apart from these, on the status table loaded at construction.
 */
#include "listagens.h"

#include "tomadores.h"
#include "varredura.h"

#include "support/suporte.h"

#include "external_repair/envio_ctrlepf.h"
#include "external_repair/remessa_ctrlepf.h"
#include "service/supervisor/mesa_supervisor.h"
#include "services/portao_os.h"
#include "services/reparo_externo.h"

#include "platform/mensagem.h"

#include <algorithm>

namespace estradas::listagens {

Listagens::Listagens(plataforma::ui::ProvedorMensagens& roteiro) : roteiro_(roteiro), tabela_(tabela::tabelaDoProjeto())
{
    const QStringList processos = varredura::valores(QStringLiteral(
        "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "AND A.SIT_REG = 'E' WHERE P.SIT_REG = 'E' AND P.PSE IS NOT NULL AND COALESCE(P.CMER, '') <> 'ESTORNAR' "
        "ORDER BY P.PSE"));
    // the steps that take a record on, as the table names them (what each takes is asked of its
    // own gate or list, never read from the table)
    QStringList passos;
    for (const tabela::Linha& l : tabela_.linhas)
        for (const tabela::Passo& p : l.esperas)
            for (const QString& c : p.codigos)
                if (!passos.contains(c)) passos << c;
    for (const QString& p : processos) {
        // A process is kept only when the catalogue offers it and the table names it as a step
        // onward. The two tests below are independent, so a process with both a gate and a queue
        // enters both lists and `quemToma` can name it twice.
        if (!passos.contains(p)) continue;
        const long long pse = p.toLongLong();
        if (services::PROCESSO_TEM_PORTAO(pse)) portoes_ << pse;
        if (service::STATUS_DA_FILA(p)) filas_ << pse;
    }
}

QStringList Listagens::quemToma(long long NR_OS) const
{
    QStringList listas;
    const plataforma::db::Recordset posicao =
        suporte::consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {NR_OS});
    if (posicao.eof()) return listas;
    const long long sps = posicao["SPS"].ehNulo() ? 0 : posicao["SPS"].inteiro();
    for (long long pse : portoes_)
        if (!tomadores::recusaDoPortao(pse, NR_OS, roteiro_)) listas << QStringLiteral("%1 (its step gate)").arg(pse);
    // The queue is dereferenced without a test because the constructor put into `filas_` only
    // processes for which `STATUS_DA_FILA` gave one; that filter has to stay.
    for (long long pse : filas_)
        if (service::STATUS_DA_FILA(QString::number(pse))->contem(sps))
            listas << QStringLiteral("%1 (a queue of the supervisor desk)").arg(pse);

    // the unit's live external-repair record, in the lists of the records and of the dispatches
    const plataforma::db::Recordset r = suporte::consultar(
        "SELECT C.NR_CTRLEPF, C.IDtCTRLEPF, COALESCE(C.CTRLEPF, T.CTRLEPF) AS CTRLEPF, C.NR_ENVIO, E.cRS "
        "FROM os_ctrlepf C LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = C.IDtCTRLEPF "
        "LEFT JOIN os_ctrlepf_envio E ON E.NR_ENVIO = C.NR_ENVIO AND E.SIT_REG = 'E' "
        "WHERE C.NR_OS = ? AND C.SIT_REG = 'E' ORDER BY C.NR_CTRLEPF DESC LIMIT 1",
        {NR_OS});
    if (r.eof()) return listas;
    const QString tipo = r["IDtCTRLEPF"].texto();
    // each dispatch takes the records of the kinds that wait for it (an outsourcing the outsourcing
    // dispatch, 651 at 380; an RMA the RMA dispatch, 650 at 381), as production control's receipt
    // hands them over
    const long long espera = services::STATUS_AGUARDA_ENVIO(r["CTRLEPF"].texto()).value_or(380);
    for (const char* pse : {"651", "650"}) {
        // Exactly one of the two dispatches is asked: with `espera` at 380, 651 passes and 650 is
        // skipped; with 381, 651 is skipped and 650 passes. A kind with no waiting status of its
        // own counts as 380.
        if ((QLatin1String(pse) == QLatin1String("651")) != (espera == 380)) continue;
        external_repair::FiltroEnvio f;
        f.PSE = QString::fromLatin1(pse);
        f.IDtCTRLEPF = tipo;
        const auto unidades = external_repair::UNIDADES_A_ENVIAR(f);
        if (std::any_of(unidades.begin(), unidades.end(), [&](const external_repair::UnidadeAEnviar& u) {
                return u.NR_CTRLEPF == r["NR_CTRLEPF"].texto();
            }))
            listas << QStringLiteral("%1 (the dispatch's records to send)").arg(QString::fromLatin1(pse));
    }
    // The cRS comes from the live dispatch through a left join, so it is null when the record has
    // no dispatch yet or its dispatch is no longer live; the remittance's list is then not asked.
    if (!r["cRS"].ehNulo()) {
        const auto envios = external_repair::ENVIOS_DA_REMESSA(r["cRS"].inteiro(), tipo);
        if (std::any_of(envios.begin(), envios.end(), [&](const external_repair::EnvioRemessa& e) {
                return e.NR_ENVIO == r["NR_ENVIO"].texto();
            }))
            listas << QStringLiteral("653 (the remittance's dispatches)");
    }
    return listas;
}

bool Listagens::familiaOuFim(const QString& registro, long long SPS) const
{
    for (const tabela::Linha& l : tabela_.linhas) {
        if (l.registro != registro || l.status != QString::number(SPS)) continue;
        for (const tabela::Passo& p : l.esperas)
            if ((!p.passoFamilia.isEmpty() || !p.fim.isEmpty()) && tabela::levaAdiante(p) && tabela::fimFalso(p).isEmpty())
                return true;
    }
    return false;
}

}  // namespace estradas::listagens
