#pragma once
// The technical documentation library's procedures: the cascade equipment type → maker → model,
// the names of the documents of a model or of a software and their texts, the library record of
// a model (DOCTECNICO) or of a software (DOCSOFTWARE), and the writers of both. Documents are
// texts kept in the library's tables; nothing here opens a file. Each procedure opens the
// "MERIDANO" connection and closes and releases it before it returns; every value is bound.

#include "platform/valor.h"

#include <QString>

#include <optional>

namespace plataforma::ui {
class Combo;
}

namespace service::doc {

using plataforma::ui::Combo;

// --- the cascade (the equipment types are the defect register's: cadastro_defeito.h)

// The makers linked to the equipment type EQP, in the order read (a maker linked twice is listed
// twice); none for an empty code.
void CARREGAR_COMBO_FABRICANTE(Combo& COMBO, const QString& EQP);
// The code of the first maker of that name; nothing when there is none.
std::optional<QString> BUSCAR_CODIGO_FABRICANTE(const QString& FABRICANTE);
// The names of the models (OS_PRODUTO) of the equipment type and the maker, in the order read;
// answers how many.
long long CARREGAR_COMBO_MODELO(Combo& COMBO, const QString& EQP, const QString& CFABR);
// The model code (C_PROD) of the first model of that name; "" when there is none.
QString BUSCAR_CODIGO_MODELO(const QString& NOME_PRODUTO);

// --- named documents

// The kinds of named document: of a model (technical bits, tips, recalls) or of a software (tips,
// defects and solutions).
enum class Tipo { BIT, DICA, RECALL, DICA_SOFTWARE, DEFEITO_SOFTWARE };
// The names of the documents of that kind of the model or software CODIGO, in the order read;
// answers how many.
long long CARREGAR_COMBO_DOCUMENTOS(Combo& COMBO, Tipo tipo, const QString& CODIGO);
// The text of the named document (technical bits and the software's documents); nothing when
// there is no such document.
std::optional<QString> BUSCAR_DOCUMENTO(Tipo tipo, const QString& NOME, const QString& CODIGO);

// --- the library records

struct RegistroModelo {
    plataforma::Valor CODIGO_MODELO;
    plataforma::Valor DATA_CADASTRO;
    // schematic and manuals: false when the column holds "N", true for any other value
    bool ESQUEMA = false, MNIVEL1 = false, MNIVEL2 = false, MUSER = false;
    plataforma::Valor OBSERVACAO;
    plataforma::Valor PASTA;
};
// The model's record (the lowest document of it); nothing when the model has none.
std::optional<RegistroModelo> BUSCAR_DOCTECNICO(const QString& CODIGO_MODELO);

struct RegistroSoftware {
    plataforma::Valor CODIGO_SOFTWARE;
    plataforma::Valor DATA_CADASTRO;
    plataforma::Valor OBSERVACAO;
};
std::optional<RegistroSoftware> BUSCAR_DOCSOFTWARE(const QString& CODIGO_SOFTWARE);

// The defect summaries registered for the model, and the detail and solution of one of them.
void CARREGAR_COMBO_DEFEITOS_MODELO(Combo& COMBO, const QString& CODIGO_MODELO);
struct DefeitoModelo {
    QString DETALHE_DEFEITO;
    QString SOLUCAO_TECNICA;
};
std::optional<DefeitoModelo> BUSCAR_DEFEITO_MODELO(const QString& CODIGO_MODELO, const QString& DEFEITO);

// --- the writers

// A hardware record as the screen holds it (codes as shown).
struct DocumentoModelo {
    bool novo = false;  // a new document, numbered highest + 1
    QString INFORMACAO;
    QString EQP;
    QString CFABR;
    QString CODIGO_MODELO;
    bool comDefeito = false;  // the defect and its solution are written
    QString DEFEITO;
    QString DETALHE_DEFEITO;
    QString SOLUCAO_TECNICA;
};
// A new document (under the numbering lock), or the model's record rewritten (a new one when the
// model has none), in one unit of work: the kind, equipment type, maker, model (CODIGO and
// CODIGO_MODELO), today as the registration date, and on a rewrite today and the session's user as
// the change. Answers the document's number.
long long GRAVAR_DOCTECNICO(const DocumentoModelo& d);

struct DocumentoSoftware {
    bool novo = false;    // a new record of the software
    bool reparo = false;  // a change: its date and user are written
    QString CODIGO_SOFTWARE;
    QString INFORMACAO;  // "OBSERVAÇOES", "DICAS TÉCNICAS", "DEFEITOS&SOLUÇOES"
    QString OBSERVACAO;
    QString NOME;
    QString DOCUMENTO;
};
// The software's record (new, or the chosen software's rewritten; new when it has none) with its
// observation for "OBSERVAÇOES", and for a tip or a defect a new named document, in one unit of
// work.
void GRAVAR_DOCSOFTWARE(const DocumentoSoftware& d);

}  // namespace service::doc
