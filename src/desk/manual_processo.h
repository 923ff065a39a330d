#pragma once
// The process manual's reads (logical database "MERIDANO_DOC"): the documentation tree level by
// level, each entry with its code so that a choice is the row chosen (a topic of one subject is
// never taken for a namesake of another), the reports linked to a process and the print
// definitions of a report, and the update level of the family's forms per module.
//
// Lists hold live rows (SIT_REG 'E') whose name is not Null, in name order; every value bound.

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace desk {

// An entry of a documentation list: its code and its name.
struct ItemDoc {
    long long codigo = 0;
    QString nome;
};

std::vector<ItemDoc> ASSUNTOS_DOC();
std::vector<ItemDoc> TOPICOS_DO_ASSUNTO(long long AST);
std::vector<ItemDoc> PROCEDIMENTOS_DO_TOPICO(long long TOP);
// The processes of a procedure by their captions (SEL).
std::vector<ItemDoc> PROCESSOS_DO_PROCEDIMENTO(long long PRC);

// The live report links of a process in report-code order, each with the catalogue's name (empty
// when the catalogue has no row for it); the code is the report's when its catalogue row is live,
// 0 otherwise (the report is then not in the catalogue).
std::vector<ItemDoc> RELATORIOS_DO_PROCESSO(long long PSE);
// The names (PRINT) of the live print definitions of a report, in identifier order.
std::vector<QString> ESPECIFICACOES_DO_RELATORIO(long long cREL);
// The identifier (dRS) of the live print definition of that name within the report; nothing
// when the report has none of that name.
std::optional<QString> BUSCAR_ESPECIFICACAO(long long cREL, const QString& PRINT);

// The forms registry's update level: per module 1 to 18 the live forms and those whose REV19 is
// exactly "OK" (a form of another module, or without one, counts nowhere).
struct EstatisticaMeridano18 {
    std::array<long long, 19> formularios{};  // [1..18]
    std::array<long long, 19> atualizados{};
    long long totalFormularios = 0;
    long long totalAtualizados = 0;
};
EstatisticaMeridano18 ESTATISTICA_MERIDANO18();

// A percentage as the panels show it: PARTE × 100 ÷ DIVISOR (a divisor of 0 taken as 1), exact,
// two decimals rounded half away from zero, "###,##0.00".
QString PERCENTUAL_MERIDANO18(long long PARTE, long long DIVISOR);

// The live module names by module number.
std::map<long long, QString> NOMES_MODULOS();

}  // namespace desk
