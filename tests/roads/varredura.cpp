/*
 * Runs next-status rules over sets of inputs and turns their answers into counted outcomes and
 * readable faults. Inputs come from combinar, which walks a product of value lists, or from
 * explorar, which lets the comparisons a rule makes decide which entry to try next. Each answer
 * then goes to Varredura::conferir, directly or through Escritos::conferir, which also looks for
 * the writing process. Faults gather in maps keyed by their text, and the faltas methods render
 * them at the end, so a sweep runs on past a bad case instead of stopping there.
 */
#include "varredura.h"

#include "support/suporte.h"

#include "platform/regras_status.h"
#include "platform/sonda.h"

#include <algorithm>
#include <set>
#include <utility>

namespace estradas::varredura {

// Delegates to the constructor below, so the check of the records against the registered rule runs
// here too.
Varredura::Varredura(QString regra, QStringList registros)
    : Varredura(std::move(regra), std::move(registros), tabela::tabelaDoProjeto())
{
}

Varredura::Varredura(QString regra, QStringList registros, tabela::Tabela tabela)
    : regra_(std::move(regra)), registros_(std::move(registros)), tabela_(std::move(tabela))
{
    // a sweep under a registered rule's name checks its answers against the records that rule's
    // step writes, and no other
    for (const plataforma::regras_status::Regra& r : plataforma::regras_status::todas()) {
        // A name that matches no registered rule falls through the whole loop, so a sweep may
        // carry a free name and any records.
        if (r.nome != regra_) continue;
        for (const QString& registro : registros_)
            if (!r.registros.contains(registro))
                throw suporte::FalhaTeste(QStringLiteral("the sweep of %1 checks its answers as %2, a record the rule "
                                                         "does not register (it registers %3)")
                                              .arg(regra_, registro, r.registros.join(", "))
                                              .toStdString());
    }
}

// The checks go from the form of the answer to its row in the table, and one call books at most
// one fault. The later steps rely on the earlier returns: past the refusal branch a status is
// certain to be there.
void Varredura::conferir(const QString& caso, std::optional<long long> antes, const Desfecho& d)
{
    ++casos_;
    // The text is the key that merges repeated faults, so it must not contain the case; otherwise
    // each combination would become a fault of its own. The case is kept only when the count was
    // still 0.
    auto falta = [&](const QString& texto) {
        Falta& f = faltas_[texto];
        if (f.vezes++ == 0) f.primeiro = caso;
    };
    if (d.status && !d.recusa.isEmpty()) {
        falta(QStringLiteral("answers both the status %1 and the refusal \"%2\"").arg(*d.status).arg(d.recusa));
        return;
    }
    if (!d.status) {
        if (d.recusa.trimmed().isEmpty()) {
            falta(QStringLiteral("answers neither a next status nor a refusal: it would save and move nothing"));
            return;
        }
        // The prefix keeps refusals apart from statuses, whose keys are bare numbers.
        ++desfechos_[QStringLiteral("refused: ") + d.recusa];
        return;
    }
    const long long s = *d.status;
    // Counted before the table is consulted, so desfechos also shows statuses that turn out to be
    // faults below.
    ++desfechos_[QString::number(s)];
    // Without a previous status this comparison is skipped and the answer is judged by its row
    // alone.
    if (antes && *antes == s) {
        falta(QStringLiteral("answers %1, the status the record stands at: saved, and the status unchanged").arg(s));
        return;
    }
    // If several of the sweep's records have a row of this status, the last one in table order is
    // judged.
    const tabela::Linha* linha = nullptr;
    for (const tabela::Linha& l : tabela_.linhas)
        if (l.status == QString::number(s) && registros_.contains(l.registro)) linha = &l;
    if (!linha) {
        falta(QStringLiteral("answers %1: no row of it in docs/status.md for %2").arg(s).arg(registros_.join(", ")));
        return;
    }
    // One wait that leads on is enough: false ends are reported only when no wait does. A row with
    // no waits gives false here and an empty falsos, so it ends in the "nothing takes it on"
    // fault.
    const bool adiante = std::any_of(linha->esperas.begin(), linha->esperas.end(), tabela::levaAdiante);
    QStringList falsos;
    for (const tabela::Passo& p : linha->esperas)
        if (const QString r = tabela::fimFalso(p); !r.isEmpty()) falsos << r;
    if (!adiante && !falsos.isEmpty())
        falta(QStringLiteral("answers %1 (%2): its end is no end: %3").arg(s).arg(linha->registro, falsos.join("; ")));
    else if (!adiante || linha->lacunas.count(QStringLiteral("stranded")))
        falta(QStringLiteral("answers %1 (%2): nothing takes it on, and no end of the road is named")
                  .arg(s)
                  .arg(linha->registro));
    else if (linha->lacunas.count(QStringLiteral("unwritten")))
        falta(QStringLiteral("answers %1 (%2): the row says nothing of this program writes it")
                  .arg(s)
                  .arg(linha->registro));
}

QStringList Varredura::faltas() const
{
    QStringList saida;
    for (const auto& [texto, f] : faltas_)
        saida << QStringLiteral("%1 %2 (%3 of %4 cases; first: %5)")
                     .arg(regra_, texto)
                     .arg(f.vezes)
                     .arg(casos_)
                     .arg(f.primeiro);
    return saida;
}

void Achados::falta(const QString& texto, const QString& caso)
{
    auto& f = faltas_[texto];
    if (f.first++ == 0) f.second = caso;
}

QStringList Achados::faltas() const
{
    QStringList saida;
    for (const auto& [texto, f] : faltas_)
        saida << QStringLiteral("%1 (%2 of %3 cases; first: %4)").arg(texto).arg(f.first).arg(casos_).arg(f.second);
    return saida;
}

// Works like an odometer whose last wheel turns fastest: {a,b} and {1,2} give a1, a2, b1, b2. No
// domains at all gives one call with an empty list.
void combinar(const std::vector<QStringList>& dominios, const std::function<void(const QStringList&)>& caso)
{
    for (const QStringList& d : dominios)
        if (d.isEmpty()) return;
    std::vector<qsizetype> i(dominios.size(), 0);
    QStringList atual;
    for (const QStringList& d : dominios) atual << d.front();
    for (;;) {
        caso(atual);
        qsizetype k = static_cast<qsizetype>(dominios.size()) - 1;
        // Moves the rightmost position that still has a value left and resets those after it. From
        // a2, the second wraps to 1 and the first becomes b; from b2 both wrap, k reaches -1 and
        // the walk ends.
        for (; k >= 0; --k) {
            const auto u = static_cast<size_t>(k);
            if (++i[u] < dominios[u].size()) {
                atual[k] = dominios[u][i[u]];
                break;
            }
            i[u] = 0;
            atual[k] = dominios[u].front();
        }
        if (k < 0) return;
    }
}

QStringList valores(const QString& sql)
{
    QStringList saida;
    std::set<QString> vistos;
    for (auto rs = suporte::consultar(sql); !rs.eof(); rs.moveNext()) {
        const QString t = rs.campo(0).textoBruto();
        // The set decides whether a value is new, while the list keeps the order of the rows.
        if (vistos.insert(t).second) saida << t;
    }
    return saida;
}

std::vector<Entrada> explorar(const std::function<void(const Entrada&)>& avaliar, const Entrada& inicio,
                              const Codigos& codigos)
{
    // an entry, and whether it is one of the installation's codes put in a field (it is explored
    // for what it names, and varied no further)
    std::vector<Entrada> saida;
    // Holds entries already queued as well as explored, so one reached by two paths is evaluated
    // once. For a rule that compares CS with 1 and, only then, STS with 5, the result is {},
    // {CS=1}, {CS=1, STS=5}.
    std::set<Entrada> vistas{inicio};
    std::vector<std::pair<Entrada, bool>> fila{{inicio, false}};
    while (!fila.empty()) {
        // Taken by value because pop_back destroys the element and the pushes below may reallocate
        // the vector.
        const auto [e, variada] = fila.back();
        fila.pop_back();
        saida.push_back(e);
        // Must exist before avaliar runs, and is new for each entry so that its comparisons are
        // tied to that entry.
        plataforma::sonda::Coleta coleta;
        avaliar(e);
        for (const plataforma::sonda::Comparacao& c : coleta.comparacoes()) {
            // A field already set is not replaced by a compared value; the alternatives are
            // siblings made from the parent entry.
            if (e.count(c.campo)) continue;
            Entrada filha = e;
            filha[c.campo] = c.valor;
            // The child inherits the flag, so a path carries at most one code placed by the loop
            // below.
            if (vistas.insert(filha).second) fila.push_back({filha, variada});
        }
        // every code of the installation in each code field, one field at a time: a branch the
        // rule takes by a code it does not name where the probe sees it is reached all the same
        if (!variada)
            for (const auto& [campo, valores] : codigos) {
                // Only fields fixed by the start are spared; one filled from a comparison is
                // overwritten with each code.
                if (inicio.count(campo)) continue;
                for (const QString& v : valores) {
                    Entrada filha = e;
                    filha[campo] = v;
                    if (vistas.insert(filha).second) fila.push_back({filha, true});
                }
            }
        // a rule that names ever more values is no decision table
        if (vistas.size() > 400000) throw suporte::FalhaTeste("the rule names no end of values");
    }
    return saida;
}

Codigos codigosDaInstalacao(const QStringList& campos)
{
    // the catalogue each code field of the rules' entries is read from
    static const std::map<QString, QString> catalogos = {
        {QStringLiteral("CS"), QStringLiteral("SELECT CS FROM osztr_servico WHERE SIT_REG = 'E' UNION "
                                              "SELECT CS FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("CCSP"), QStringLiteral("SELECT CCSP FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("cCSF"), QStringLiteral("SELECT cCSF FROM os_ctrlepf_ztrccsf ORDER BY 1")},
        {QStringLiteral("STS"), QStringLiteral("SELECT STS FROM osztr_sts WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("SPR"), QStringLiteral("SELECT SPR FROM osztr_sts WHERE SIT_REG = 'E' UNION "
                                               "SELECT SPR FROM osztr_solucaotecnica WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("PSE"), QStringLiteral("SELECT PSE FROM meridano_doc_pse_processo WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("sREP"), QStringLiteral("SELECT sREP FROM os_ctrlepf_ztrposreparo WHERE SIT_REG = 'E' ORDER BY 1")},
        {QStringLiteral("SITORCA"), QStringLiteral("SELECT SIT_ORCA FROM os_ctrlepf_sitorca WHERE SIT_REG = 'E' ORDER BY 1")},
    };
    Codigos r;
    for (const QString& campo : campos) {
        const auto c = catalogos.find(campo);
        if (c == catalogos.end())
            throw suporte::FalhaTeste(QStringLiteral("no catalogue of the installation gives the codes of %1").arg(campo).toStdString());
        QStringList v = valores(c->second);
        // Null and empty codes go before the emptiness test, so a catalogue holding nothing else
        // throws as well.
        v.removeAll(QString());
        if (v.isEmpty())
            throw suporte::FalhaTeste(QStringLiteral("the installation holds no code of %1").arg(campo).toStdString());
        r[campo] = v;
    }
    return r;
}

// Finds only what the given entries reach, so a comparison behind an untried branch is missing
// from the result. Unlike explorar, it also counts comparisons of a field the entry already sets.
QStringList comparados(const std::function<void(const Entrada&)>& avaliar, const std::vector<Entrada>& entradas,
                       const QString& campo)
{
    QStringList saida;
    for (const Entrada& e : entradas) {
        plataforma::sonda::Coleta coleta;
        avaliar(e);
        for (const plataforma::sonda::Comparacao& c : coleta.comparacoes())
            if (c.campo == campo && !saida.contains(c.valor)) saida << c.valor;
    }
    return saida;
}

Escritos::Escritos(QString tela, QString regra)
    : tela_(std::move(tela)), regra_(std::move(regra)), tabela_(tabela::tabelaDoProjeto())
{
}

// Books the outcome in the caller's sweep first, then checks the writer against this object's own
// project table, even if the sweep was built on another one.
void Escritos::conferir(Varredura& v, const QString& registro, const QString& pse, const QString& caso,
                        std::optional<long long> antes, const QString& recusa, std::optional<long long> status)
{
    // A refusal wins: any status passed with it is dropped before the sweep sees it.
    const Desfecho d = recusa.isEmpty() ? Desfecho{status, {}} : Desfecho{std::nullopt, recusa};
    v.conferir(caso, antes, d);
    if (!d.status) return;
    bool escrito = false;
    for (const auto& l : tabela_.linhas) {
        if (l.status != QString::number(*d.status) || l.registro != registro) continue;
        // Screen and process code must match in the same writer entry. A status with no row for
        // the record leaves escrito false, so it is named here besides the sweep's own fault.
        for (const auto& e : l.escritores)
            if (e.tela == tela_ && e.codigos.contains(pse)) escrito = true;
    }
    if (escrito) return;
    Falta& f = semEscritor_[QStringLiteral("%1 (%2) is written by %3 (%4), which its row does not name")
                                .arg(*d.status)
                                .arg(registro, tela_, pse)];
    if (f.vezes++ == 0) f.primeiro = caso;
}

// Gives the writer faults only; those of the outcomes stay in the sweep passed to conferir and
// must be read from there.
QStringList Escritos::faltas() const
{
    QStringList saida;
    for (const auto& [texto, f] : semEscritor_)
        saida << QStringLiteral("%1 answers %2 (%3 cases; first: %4)").arg(regra_, texto).arg(f.vezes).arg(f.primeiro);
    return saida;
}

}  // namespace estradas::varredura
