#pragma once
// The combo-box fillers and the required-field warnings.
//
// Each filler opens the shared connection of its logical database, clears the combo, lists
// one column of a table in the table's order (active rows, SIT_REG 'E', where the table has
// that column), skips Null values, and closes and releases the connection; the statement
// stays in G_SQL. No entry is selected afterwards, except by CARREGAR_COMBO_TODOS/TODAS.
// Some fillers show "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA" when
// nothing is found. Table and column names come from the calling code and are checked as
// identifiers; key values are always bound. A key control is read by its default value (a
// text box's or masked box's text, a label's caption, a combo's text); a numeric key that is
// not a number matches nothing.

#include <QString>

#include <optional>

class QWidget;

namespace plataforma::ui {
class Combo;
class MascaraEdicao;
}  // namespace plataforma::ui

namespace services {

using plataforma::ui::Combo;
using plataforma::ui::MascaraEdicao;

void CARREGAR_COMBO_TABELA(Combo& COMBO, const QString& TABELA, const QString& CAMPO);
void CARREGAR_COMBO_DOC(Combo& COMBO, const QString& TABELA, const QString& CAMPO);
// As CARREGAR_COMBO_TABELA, then the entry "TODOS" (or "TODAS") last and shown. Returns 0.
int CARREGAR_COMBO_TODOS(Combo& COMBO, const QString& TABELA, const QString& CAMPO);
int CARREGAR_COMBO_TODAS(Combo& COMBO, const QString& TABELA, const QString& CAMPO);
void CARREGAR_COMBO_FILTRO_NUMERO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                  const QWidget& CONTROLE_CHAVE);
// The same with the key's value as a text (a text that is no number matches nothing).
void CARREGAR_COMBO_FILTRO_NUMERO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                  const QString& VALOR_CHAVE);
void CARREGAR_COMBO_DOC_FILTRO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                               const QWidget& CONTROLE_CHAVE);
void CARREGAR_COMBO_DOC_FILTRO_CMER(Combo& COMBO, const QString& TABELA, const QString& CAMPO,
                                    const QWidget& CONTROLE_CMER, const QString& CAMPO_CHAVE,
                                    const QWidget& CONTROLE_CHAVE);
void CARREGAR_COMBO_FILTRO_TEXTO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                 const QString& VALOR_CHAVE);
void CARREGAR_COMBO_FILTRO_DESTINO(Combo& COMBO, const QString& TABELA, const QString& CAMPO,
                                   const QString& CAMPO_CHAVE, const QString& VALOR_CHAVE, const QString& DESTINO);
void CARREGAR_COMBO_MODULOS(Combo& COMBO);
void CARREGAR_COMBO_STATUS_PROCESSO(Combo& COMBO);
void CARREGAR_COMBO_RELATORIOS_PSE(Combo& COMBO, const QWidget& CONTROLE_PSE);
void CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(Combo& COMBO, const QString& OPSEL);
// Operations whose columns COLUNA_1 and COLUNA_2 (flag columns such as "P_AP", "SELD") hold 'S'.
void CARREGAR_COMBO_OPERACAO_FINANCEIRA(Combo& COMBO, const QString& COLUNA_1, const QString& COLUNA_2);
// The natures of operation of the direction tpNF and the purpose finNFe; without a purpose
// (nothing), those of the direction for every purpose.
void CARREGAR_COMBO_NATUREZA_OPERACAO(Combo& COMBO, long long tpNF, std::optional<long long> finNFe);
// The trade names of the own companies' branches, in the order of the branch names.
void CARREGAR_COMBO_EMPRESAS(Combo& COMBO);

// Warn ("Informação Obrigatoria Ausente !! " + NOME_CAMPO + …) and answer false when the
// entry is missing: the control's default value is empty; the combo's text or the code
// control's value is empty; the masked date box holds exactly "__/__/____".
bool AVISAR_CAMPO_OBRIGATORIO(const QWidget& CONTROLE, const QString& NOME_CAMPO);
bool AVISAR_CAMPO_OBRIGATORIO_LISTA(const QWidget& COMBO, const QWidget& CONTROLE_CODIGO, const QString& NOME_CAMPO);
// The same with the code the choice gave as a text.
bool AVISAR_CAMPO_OBRIGATORIO_LISTA(const QWidget& COMBO, const QString& CODIGO, const QString& NOME_CAMPO);
bool AVISAR_DATA_OBRIGATORIA(const MascaraEdicao& CONTROLE, const QString& NOME_CAMPO);

// The default value of a control, as the fillers and warnings read it: a text box's or
// masked box's text, a label's caption, a combo's text, a check box's "0" or "1".
QString valorPadrao(const QWidget& controle);

}  // namespace services
