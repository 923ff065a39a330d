#include "filtro_data.h"

#include "interno.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace services {

using interno::parte;
using plataforma::Valor;

namespace {

struct Escolha {
    const char* data;    // the date choice (TIPO_DATA), compared exactly
    const char* coluna;  // the column compared
};

struct Grupo {
    std::initializer_list<const char*> periodos;
    std::initializer_list<Escolha> colunas;
};

// clang-format off
const Grupo GRUPOS[] = {
    {{"DIA/MES/ANO"},
     {{"Data Vencto", "DT_VCTO"}, {"RECEBIMENTO", "DT_RCTO"}, {"DT_RRME", "DT_RRME"}, {"DATA ENVIO RME", "DT_LRME"},
      {"DATA FIM RME", "DT_FRME"}, {"NF ENTRADA", "DT_NFE"}, {"Data Emissão", "A.DT_EM"}, {"EMISSÃO", "A.DT_EM"},
      {"DATA EMISSAO", "A.DT_EM"}, {"EMISSAO N.FISCAL", "A.DT_EM"}, {"DATA MOVIMENTO", "DT_MOVE"},
      {"PRODUÇÃO", "DT_PROD"}}},
    {{"MES/ANO"},
     {{"Data Vencto", "DT_VCTO"}, {"DT_RRME", "DT_RRME"}, {"DATA ENVIO RME", "DT_LRME"}, {"DATA FIM RME", "DT_FRME"},
      {"RECEBIMENTO", "DT_RCTO"}, {"DATA NF ENTRADA", "DT_NFE"}, {"NF ENTRADA", "DT_NFE"},
      {"DATA EMISSAO", "DT_EM"}, {"Data Emissão", "DT_EM"}, {"EMISSÃO", "DT_EM"}, {"DATA MOVIMENTO", "DT_MOVE"},
      {"DATA FECHTO", "DT_FIM"}, {"NF SAIDA", "DT_NFS"}, {"CTRLSAIDA(ERM)", "DT_ERM"}, {"PRODUÇÃO", "DT_PROD"}}},
    {{"MES ATUAL"},
     {{"Data Vencto", "DT_VCTO"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}, {"Data Emissão", "DT_EM"},
      {"EMISSÃO", "DT_EM"}, {"DATA MOVIMENTO", "DT_MOVE"}}},
    {{"ANO"},
     {{"CHEGADA", "DT_RECM"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}}},
    {{"DIA", "DIA/ANO", "DIA/MES"},
     {{"CHEGADA", "DT_RECM"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}}},
    {{"PERIODO"},
     {{"Data Vencto", "A.DT_VCTO"}, {"DT_RRME", "DT_RRME"}, {"DATA ENVIO RME", "DT_LRME"},
      {"DATA FIM RME", "DT_FRME"}, {"DATA RECBTO", "DT_RCTO"}, {"RECEBIMENTO", "DT_RCTO"},
      {"DATA NF ENTRADA", "DT_NFE"}, {"NF ENTRADA", "DT_NFE"}, {"Data Emissão", "A.DT_EM"},
      {"DATA MOVIMENTO", "DT_MOVE"}, {"N.F SAIDA", "DT_DF"}, {"DATA NFS", "DT_DF"}, {"NF SAIDA", "DT_NFS"},
      {"CTRLSAIDA(ERM)", "DT_ERM"}, {"PRODUÇÃO", "DT_PROD"}}},
    {{"APOS A DATA"},
     {{"CHEGADA", "DT_RECM"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}, {"DT VENCTO", "DT_VCTO"}}},
    {{"A VENCER"},
     {{"CHEGADA", "DT_RECM"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}, {"DT VENCTO", "DT_VCTO"},
      {"Data Vencto", "DT_VCTO"}}},
    {{"ANTES DA DATA", "PARTIR DATA", "PARTIR ANTES DATA", "BIMESTRE", "TRIMESTRE", "SEMESTRE"},
     {{"CHEGADA", "DT_RECM"}, {"RECEBIMENTO", "DT_RCTO"}, {"NF ENTRADA", "DT_NFE"}}},
};
// clang-format on

// The column of the date choice for the period kind; empty when the kind does not list it.
QString coluna(const QString& periodo, const QString& data)
{
    for (const Grupo& g : GRUPOS) {
        bool doGrupo = false;
        for (const char* p : g.periodos) doGrupo = doGrupo || periodo == QString::fromUtf8(p);
        if (!doGrupo) continue;
        for (const Escolha& e : g.colunas)
            if (data == QString::fromUtf8(e.data)) return QString::fromLatin1(e.coluna);
        return {};
    }
    return {};
}

// A typed whole number within [minimo, maximo]: digits only (blanks around them allowed).
std::optional<int> numero(const QString& texto, int minimo, int maximo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (c.unicode() < '0' || c.unicode() > '9') return std::nullopt;
    const int n = t.toInt();
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
}

std::optional<int> dia(const QString& t)
{
    return numero(t, 1, 31);
}
std::optional<int> mes(const QString& t)
{
    return numero(t, 1, 12);
}
std::optional<int> ano(const QString& t)
{
    return numero(t, 1, 9999);
}

// "dd/mm/yyyy" read by positions as a real date.
std::optional<QDate> data(const QString& texto)
{
    const auto d = dia(parte(texto, 1, 2)), m = mes(parte(texto, 4, 2)), a = ano(parte(texto, 7, 4));
    if (!d || !m || !a) return std::nullopt;
    const QDate r(*a, *m, *d);
    if (!r.isValid()) return std::nullopt;
    return r;
}

// The first and last day of period `numero` of `meses` months of the year.
std::optional<std::pair<QDate, QDate>> periodoDoAno(const QString& anoTexto, const QString& numeroTexto, int meses)
{
    const auto a = ano(anoTexto);
    const auto n = numero(numeroTexto, 1, 12 / meses);
    if (!a || !n) return std::nullopt;
    const QDate inicio(*a, (*n - 1) * meses + 1, 1);
    return std::make_pair(inicio, inicio.addMonths(meses).addDays(-1));
}

// The last day a date column holds.
const QDate ULTIMO_DIA(9999, 12, 31);

// The condition, written as ranges on the bare column: the column's index then serves the search,
// and a DATETIME column is matched for the whole of each day (a range ends before the following
// day's first moment).
class Condicao {
public:
    explicit Condicao(QString coluna) : coluna_(std::move(coluna)) {}

    // " AND coluna <operador> ?"
    Condicao& e(const char* operador, const QDate& valor)
    {
        texto_ += QStringLiteral(" AND ") + limite(operador, valor);
        return *this;
    }
    // from the first day on: " AND coluna >= ?"
    Condicao& desde(const QDate& inicio) { return e(">=", inicio); }
    // up to the end of the last day: " AND coluna < ?" (the following day)
    Condicao& ate(const QDate& fim)
    {
        texto_ += QStringLiteral(" AND ") + limiteAte(fim);
        return *this;
    }
    // after the end of the day: from the following day on
    Condicao& depois(const QDate& dia)
    {
        if (dia < ULTIMO_DIA) return desde(dia.addDays(1));
        texto_ += QStringLiteral(" AND 1 = 0");
        return *this;
    }
    // the days from inicio to fim, both included
    Condicao& entre(const QDate& inicio, const QDate& fim) { return desde(inicio).ate(fim); }
    // any of the periods (each its first and last day): " AND (… OR …)"
    Condicao& algum(const std::vector<std::pair<QDate, QDate>>& periodos)
    {
        if (periodos.empty()) {
            texto_ += QStringLiteral(" AND 1 = 0");
            return *this;
        }
        QStringList partes;
        for (const auto& [inicio, fim] : periodos) {
            const QString desde = limite(">=", inicio);  // the values go in the order of the text
            partes << desde + QStringLiteral(" AND ") + limiteAte(fim);
        }
        texto_ += QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) + ')';
        return *this;
    }
    // " AND <funcao>(coluna) = ?": a day of any month, or of any year, which no range holds
    Condicao& porParte(const char* funcao, int valor)
    {
        texto_ += QStringLiteral(" AND %1(%2) = ?").arg(QLatin1String(funcao), coluna_);
        valores_.push_back(valor);
        return *this;
    }
    void acrescentar() const
    {
        G_SQL += texto_;
        G_SQL_VALORES.insert(G_SQL_VALORES.end(), valores_.begin(), valores_.end());
    }

private:
    QString limite(const char* operador, const Valor& valor)
    {
        valores_.push_back(valor);
        return coluna_ + ' ' + QLatin1String(operador) + QStringLiteral(" ?");
    }
    // the last day of all has no following day a date can hold: up to its last moment
    QString limiteAte(const QDate& fim)
    {
        return fim < ULTIMO_DIA ? limite("<", fim.addDays(1)) : limite("<=", QDateTime(fim, QTime(23, 59, 59, 999)));
    }

    QString coluna_;
    QString texto_;
    plataforma::Parametros valores_;
};

// The first and last day of the month.
std::pair<QDate, QDate> mesInteiro(int ano, int mes)
{
    const QDate inicio(ano, mes, 1);
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

// The condition of the period kind, or nothing when the kind's parts do not hold.
std::optional<Condicao> condicao(const QString& periodo, const QString& col, const QString& filtro,
                                 const QString& inicio, const QString& fim, const QString& anoFiltro,
                                 const QString& numeroPeriodo)
{
    Condicao c(col);
    auto umDia = [&](auto&& escrever) -> std::optional<Condicao> {
        const auto d = data(filtro);
        if (!d) return std::nullopt;
        escrever(*d);
        return c;
    };
    auto noPeriodo = [&](int meses) -> std::optional<Condicao> {
        const auto p = periodoDoAno(anoFiltro, numeroPeriodo, meses);
        if (!p) return std::nullopt;
        return c.entre(p->first, p->second);
    };
    auto noMes = [&](const QDate& dia) -> std::optional<Condicao> {
        const auto [primeiro, ultimo] = mesInteiro(dia.year(), dia.month());
        return c.entre(primeiro, ultimo);
    };

    if (periodo == QLatin1String("DIA/MES/ANO")) {
        if (filtro == QLatin1String("__/__/____")) return std::nullopt;
        return umDia([&](const QDate& d) { c.entre(d, d); });
    }
    if (periodo == QLatin1String("MES/ANO")) {
        const auto a = ano(parte(filtro, 4, 4)), m = mes(parte(filtro, 1, 2));
        if (filtro == QLatin1String("__/____") || !a || !m) return std::nullopt;
        return noMes(QDate(*a, *m, 1));
    }
    if (periodo == QLatin1String("MES ATUAL")) {
        const QDate hoje = plataforma::regras::hoje();
        if (!hoje.isValid()) return std::nullopt;
        return noMes(hoje);
    }
    if (periodo == QLatin1String("ANO")) {
        const auto a = ano(filtro);
        if (filtro == QLatin1String("____") || !a) return std::nullopt;
        return c.entre(QDate(*a, 1, 1), QDate(*a, 12, 31));
    }
    if (periodo == QLatin1String("DIA")) {
        const auto d = dia(parte(filtro, 1, 2));
        if (filtro == QLatin1String("__") || !d) return std::nullopt;
        return c.porParte("DAY", *d);
    }
    if (periodo == QLatin1String("DIA/ANO")) {
        // the day in each month of the year that has it
        const auto d = dia(parte(filtro, 1, 2)), a = ano(parte(filtro, 4, 4));
        if (filtro == QLatin1String("__/____") || !d || !a) return std::nullopt;
        std::vector<std::pair<QDate, QDate>> dias;
        for (int m = 1; m <= 12; ++m)
            if (const QDate x(*a, m, *d); x.isValid()) dias.emplace_back(x, x);
        return c.algum(dias);
    }
    if (periodo == QLatin1String("DIA/MES")) {
        const auto d = dia(parte(filtro, 1, 2)), m = mes(parte(filtro, 4, 2));
        if (filtro == QLatin1String("__/__") || !d || !m) return std::nullopt;
        return c.porParte("DAY", *d).porParte("MONTH", *m);
    }
    if (periodo == QLatin1String("PERIODO")) {
        const auto a = data(inicio), b = data(fim);
        if (!a || !b) return std::nullopt;
        return c.entre(*a, *b);
    }
    if (periodo == QLatin1String("APOS A DATA")) return umDia([&](const QDate& d) { c.depois(d); });
    if (periodo == QLatin1String("A VENCER")) {
        const QDate hoje = plataforma::regras::hoje();
        if (!hoje.isValid()) return std::nullopt;
        return c.depois(hoje);
    }
    if (periodo == QLatin1String("ANTES DA DATA")) return umDia([&](const QDate& d) { c.e("<", d); });
    if (periodo == QLatin1String("PARTIR DATA")) return umDia([&](const QDate& d) { c.desde(d); });
    if (periodo == QLatin1String("PARTIR ANTES DATA")) return umDia([&](const QDate& d) { c.ate(d); });
    if (periodo == QLatin1String("BIMESTRE")) return noPeriodo(2);
    if (periodo == QLatin1String("TRIMESTRE")) return noPeriodo(3);
    if (periodo == QLatin1String("SEMESTRE")) return noPeriodo(6);
    return std::nullopt;
}

}  // namespace

int MONTAR_FILTRO_DATA(const QString& TIPO_DATA, const QString& TIPO_PERIODO, const QString& DATA_FILTRO,
                       const QString& DATA_INICIO, const QString& DATA_FIM, const QString& ANO_FILTRO,
                       const QString& NUMERO_PERIODO)
{
    const QString col = coluna(TIPO_PERIODO, TIPO_DATA);
    if (col.isEmpty()) return 0;
    if (const auto c = condicao(TIPO_PERIODO, col, DATA_FILTRO, DATA_INICIO, DATA_FIM, ANO_FILTRO, NUMERO_PERIODO))
        c->acrescentar();
    return 0;
}

QString MASCARA_FILTRO_DATA(const QString& TIPO_PERIODO)
{
    static const std::map<QString, QString> mascaras = {
        {"DIA/MES/ANO", "##/##/####"}, {"MES/ANO", "##/####"}, {"ANO", "####"},          {"DIA", "##"},
        {"DIA/ANO", "##/####"},        {"DIA/MES", "##/##"},   {"PERIODO", "##/##/####"}};
    const auto m = mascaras.find(TIPO_PERIODO);
    return m == mascaras.end() ? QString() : m->second;
}

bool MONTAR_FILTRO_DATA_COLUNA(const QString& COLUNA, const QString& TIPO_PERIODO, const QString& DATA_FILTRO,
                               const QString& DATA_INICIO, const QString& DATA_FIM)
{
    const QString mascara = MASCARA_FILTRO_DATA(TIPO_PERIODO);
    if (mascara.isEmpty()) return false;
    QString vazia = mascara;
    vazia.replace('#', '_');
    auto intocada = [&](const QString& caixa) { return caixa.isEmpty() || caixa == vazia; };
    if (TIPO_PERIODO == QLatin1String("PERIODO") ? intocada(DATA_INICIO) && intocada(DATA_FIM) : intocada(DATA_FILTRO))
        return false;
    if (const auto c = condicao(TIPO_PERIODO, COLUNA, DATA_FILTRO, DATA_INICIO, DATA_FIM, {}, {})) c->acrescentar();
    else G_SQL += QStringLiteral(" AND 1 = 0");
    return true;
}

}  // namespace services
