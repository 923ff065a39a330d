#pragma once
// What the two shared pick dialogs do for each screen that opens them, as tables of data: the
// product lookup's set-up and write-back, the branch picker's preparation, confirmation and
// cancellation. A screen that opens a dialog is known by its opening context (the caption of its
// LBLFORMULARIO, compared as a whole exact text: case, accents and blanks count) and, for the
// branch picker, by the party side it asks for. A context without a row gets nothing done. A
// screen that needs a dialog to do something for it adds its row here.

#include "platform/telas.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace dialogs {

using plataforma::ui::LadoParte;

// ----- product lookup (SIS_FRMACESSO_CSTPRODUTO) -----

// Where the stock kind LBLTE of the lookup comes from.
enum class EstoqueDoAbridor {
    Manter,     // stays "1"
    Fixo,       // the row's own value
    DoAbridor,  // the caption of the opener's LBLTE
};

// The lookup's set-up for one opening context.
struct PreparoConsultaProduto {
    QString contexto;
    QString operacao;  // operation key written into LBLOPERACAO
    EstoqueDoAbridor estoque = EstoqueDoAbridor::Manter;
    QString te;                  // the stock kind, with EstoqueDoAbridor::Fixo
    bool tipoDoAbridor = false;  // take over the opener's OPTTIPO_COMERCIO / OPTTIPO_SERVICO
    bool travarTipo = false;     // FRACOMSERV disabled once the type is chosen
};

// What confirming a product writes into the opener, for one operation key: the captions of the
// opener's labels of the same names as the lookup's, then the visibility switches, in order,
// then the opener's public method, when the row names one.
struct EscritaProduto {
    QString operacao;
    QStringList rotulos;
    std::vector<std::pair<QString, bool>> visibilidade;
    QString metodo;
};

const std::vector<PreparoConsultaProduto>& PREPAROS_CONSULTA_PRODUTO();
const std::vector<EscritaProduto>& ESCRITAS_CONSULTA_PRODUTO();
// The first row of the context (of the operation key); nullptr when there is none.
const PreparoConsultaProduto* PREPARO_CONSULTA_PRODUTO(const QString& contexto);
const EscritaProduto* ESCRITA_CONSULTA_PRODUTO(const QString& operacao);

// ----- branch picker (SIS_SUBFRMFILIAL) -----

// What the picker does with its option "MATRIZ E FILIAIS".
enum class OpcaoMatrizFiliais { Mostrar, Ocultar, Manter };

// The picker's preparation: the opener's labels it copies the headquarters' code, name and
// party type from.
struct PreparoFilial {
    QString contexto;
    LadoParte lado = LadoParte::Cliente;
    QString origemCMZ;
    QString origemMATRIZ;
    QString origemIDtRS;
    OpcaoMatrizFiliais matrizFiliais = OpcaoMatrizFiliais::Manter;
};

// The confirmation: the opener's labels that receive the party code, the kind of choice
// ("FILIAL", "MATRIZ", "MATRIZ + FILIAL") and the chosen name; an empty name writes nothing.
struct ConfirmacaoFilial {
    QString contexto;
    LadoParte lado = LadoParte::Cliente;
    QString destinoCRS;
    QString destinoTipo;
    QString destinoRazao;
    QString metodo = {};  // the opener's public method run afterwards, when the row names one
};

// The cancellation: the opener's controls emptied, in order (a combo's text, a label's caption).
struct CancelamentoFilial {
    QString contexto;
    LadoParte lado = LadoParte::Cliente;
    QStringList limpar;
};

const std::vector<PreparoFilial>& PREPAROS_FILIAL();
const std::vector<ConfirmacaoFilial>& CONFIRMACOES_FILIAL();
const std::vector<CancelamentoFilial>& CANCELAMENTOS_FILIAL();
const PreparoFilial* PREPARO_FILIAL(const QString& contexto, LadoParte lado);
const ConfirmacaoFilial* CONFIRMACAO_FILIAL(const QString& contexto, LadoParte lado);
const CancelamentoFilial* CANCELAMENTO_FILIAL(const QString& contexto, LadoParte lado);

}  // namespace dialogs
