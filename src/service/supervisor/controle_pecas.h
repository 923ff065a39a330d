#pragma once
// What the supervisor parts control reads and writes besides the stock search it shares with the
// stock access window (acesso_estoque.h):
// - the authorised quantities of a part per service product (sis_produto_estoque_qes): the list
//   of a part's pairs, the service product of a pair, the save and the deletion of a pair;
// - the service product chosen for a new pair: found by its code, its customer part number or its
//   key, or listed by name.
//
// Every procedure opens the "MERIDANO" connection and releases it before it returns; typed values
// are bound (a key that is no whole number matches nothing).

#include "dialogs/consulta_produto.h"

#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// --- authorised quantities

// The pairs' layout: "QTDE", "COD.PROD", "PN CLIENTE", "DESCRIÇÃO PRODUTO SERVIÇO".
void AJUSTAR_GRADE_QES(plataforma::ui::ModeloGrade& GRADE);
// A pair as its line shows it: the quantity (QMS), the service product (C_PROD), its customer
// part number and name, each as read.
struct LinhaQes {
    QString QMS, C_PROD, PN_CLIENTE, NOME_PRODUTO;
    QStringList celulas() const { return {QMS, C_PROD, PN_CLIENTE, NOME_PRODUTO}; }
};
// The live pairs of the part whose service product is a live service product (one line per
// customer part number of it).
std::vector<LinhaQes> LER_QES(long long CODPROD);

// A service product as the parts control screen shows it: each text as read ("" for Null).
struct ProdutoServico {
    QString CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE, IduCOM, IduTRIB, NCM, ORIG, FD;
};

// The service product of a live pair (its CODIGO, NOME_PRODUTO, NCM and PN_CLIENTE); nothing when
// none.
std::optional<ProdutoServico> PRODUTO_DO_PAR_QES(long long C_PROD);

// How a save treats the pair.
enum class GravacaoQes {
    INCLUIR,  // the pair's live rows take the quantity; without one a row is created
    ALTERAR,  // the pair's live rows take the quantity
};
// Writes the authorised quantity of the pair, all or nothing. A new row records the session's
// user, today and the time.
void GRAVAR_QES(GravacaoQes gravacao, long long CODPROD, long long C_PROD, long long QMS);
// Deletes every live row of the pair.
void EXCLUIR_QES(long long CODPROD, long long C_PROD);

// --- the service product of a new pair

enum class BuscaProdutoServico { CODIGO, NOME, PN_CLIENTE };
// The live service product (TC 'S') by its code, its key (NOME: the key chosen in the name list)
// or a customer part number; the lowest key and part number first; nothing when none.
std::optional<ProdutoServico> BUSCAR_PRODUTO_SERVICO(BuscaProdutoServico busca, const QString& valor);

// The name list's layout: "CODPROD", "CODIGO", "PN CLIENTE", "DESCRIÇÃO DO PRODUTO", "CATEGORIA",
// "FABRICANTE", "MARCA".
void AJUSTAR_GRADE_PRODUTOS_SERVICO(plataforma::ui::ModeloGrade& GRADE);
// A service product of the name list as its line shows it, with its key (CODPROD).
struct LinhaProdutoServico {
    QString CODPROD;
    QStringList texto;  // the cells, column 0 first
    QStringList celulas() const { return texto; }
};
// The live service products whose name matches, by name (one line per customer part number).
std::vector<LinhaProdutoServico> LER_PRODUTOS_SERVICO(const QString& nome, dialogs::Casamento casamento);

}  // namespace service
