#pragma once
// The columns an update of a record sets, each with its bound value, as the record tables' owners
// (posicao_os.h, registro_ctrlepf.h) take them: the owner writes the statement, its table and its
// live filter; the caller says only what changes.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

namespace services {

struct Atribuicoes {
    QStringList colunas;             // "SPS = ?", or an assignment written as it stands ("StDEV = NULL")
    plataforma::Parametros valores;  // the values of the "?" in order
    // "coluna = ?" with its value
    void add(const char* coluna, const plataforma::Valor& v);
    // an assignment that takes no value ("S_PROD = 1", "DT_RMT = NULL")
    void literal(const QString& atribuicao);
    // an assignment written as it stands, with the value of its one "?" ("SPS = COALESCE(?, SPS)")
    void literal(const QString& atribuicao, const plataforma::Valor& v);
    bool vazia() const { return colunas.isEmpty(); }
};

// For the owner modules of the record tables only: "UPDATE <tabela> SET <a> WHERE <condicao>" with
// the assignments' values and then the key's (services::executarNaMeridanoAberta); no assignment:
// nothing is run. Answers the rows it changed. The condition carries the owner's live filter.
long long ATUALIZAR_REGISTROS(const char* tabela, const char* condicao, const Atribuicoes& a,
                              const plataforma::Valor& chave);

}  // namespace services
