#pragma once
// The service customers (sis_rs_cliente): the customer search with the customer's related records,
// the party detail of one customer, and the checks of a customer's entries before a save
// (CONSISTE with its duplicate-name lookup CONSISTE_DESCRICAO).
//
// Every value is bound. A procedure opens the shared connection for its call.

#include "registers/comum/razao.h"
#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// The customer search: active customers (SIT_REG 'A'); with the option "DIRETO GRID", those whose
// name matches the text; ordered by name ("NOME") or code ("CODIGO"), else as the server returns
// them.
struct FiltroCliente {
    QString opcao;  // CMBOPCAO
    QString texto;
    Casamento casamento = Casamento::Nenhum;
    QString ordem;  // CMBORDENAR
};
// The customers of the search as the party grid's rows (each keyed by its code); the party detail
// of that customer.
std::vector<LinhaRegistro> LINHAS_CLIENTES(const FiltroCliente& f);
std::optional<DetalheRazao> BUSCAR_DETALHE_CLIENTE(const QString& CRS);

// What the checks read of a customer being registered or changed.
struct ItensCliente {
    QString cadastro;    // registration kind ("FILIAL" for a branch)
    QString idCadastro;  // its code IDcRS
    QString nome;
    QString endereco;             // LBLENDERECO
    QString complementoEndereco;  // the entry that completes the street
    QString bairro;               // LBLBAIRRO
    QString regiao;
    QString cidade;  // LBLCIDADE
    QString estado;
    QString classe;           // "J" or "PESSOA JURIDICA" for a company
    QString modalidadeFrete;  // CMBMODFRETE ("9-SEM FRETE": no freight)
    QString tipoFrete;        // "TRANSPORTADORA": carried by a carrier
    QString transportadora;
    QString cnpj;  // masked entries as typed
    QString cpf;
    QString indicadorIE;
};

// Where a failed check puts the focus.
enum class CampoCliente { Nenhum, TipoCliente, Nome, Endereco, Regiao, Cidade, IndicadorIE };

struct VerificacaoCliente {
    CampoCliente foco = CampoCliente::Nenhum;
    QString duplicado;  // the duplicate-name flag: "", "S" or "N"
};

// The eighteen checks in order; the first that fails shows its message (the titled ones with the
// information icon and "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO", the others plain; the
// check digits refuse silently), sets G_VER "VER" and ends the checks. G_VER is empty when all
// pass. `acao` is the screen's action word ("ALTERAR" skips the duplicate-name lookup).
VerificacaoCliente CONSISTE(const ItensCliente& c, const QString& acao);
// The duplicate-name flag: for each SIS_RS row of type 1 with that name and registration kind, in
// the order read, "S" when its name is exactly the one entered (case and trailing blanks count),
// "N" otherwise; the last row decides; "" without rows.
QString CONSISTE_DESCRICAO(const QString& nome, const QString& idCadastro);

}  // namespace registers
