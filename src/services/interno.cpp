/*
 * Runs a statement on the shared connection and reduces its rows to a first value, a yes or no, or
 * the entries of a combo. The functions that take a database name hold a core::ConexaoDoEscopo
 * while they run; the others need the caller to have the connection open. primeiroValor and existe
 * also need G_SQL written beforehand, while preencherCombo overwrites it.
 */
#include "interno.h"
#include "interno_compartilhado.h"

#include "platform/controles.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace services::interno {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

std::optional<Valor> primeiroValor(const Parametros& valores)
{
    const Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    if (rs.eof()) return std::nullopt;
    return rs.campo(0);
}

std::optional<Valor> primeiroValor(const QString& banco, const Parametros& valores)
{
    // Held until the inner overload has answered, since that one queries G_CONEXAO as it finds it.
    core::ConexaoDoEscopo conexao(banco);
    return primeiroValor(valores);
}

bool existe(const Parametros& valores)
{
    return !G_CONEXAO.consultar(G_SQL, valores).eof();
}

void esvaziarCombo(plataforma::ui::Combo& combo)
{
    combo.setCurrentIndex(-1);
    if (combo.isEditable()) combo.clearEditText();
}

void preencherCombo(plataforma::ui::Combo& combo, const QString& banco, const QString& sql, const Parametros& valores,
                    Vazio vazio, Recordset* compartilhado)
{
    combo.Clear();
    esvaziarCombo(combo);
    core::ConexaoDoEscopo conexao(banco);
    G_SQL = sql;
    Recordset proprio;
    // With a null compartilhado the rows land in the local recordset.
    Recordset& rs = compartilhado ? *compartilhado : proprio;
    rs = G_CONEXAO.consultar(G_SQL, valores);
    if (rs.eof()) {
        if (vazio == Vazio::Avisar) plataforma::ui::mensagem(NADA_LOCALIZADO);
    } else {
        for (; !rs.eof(); rs.moveNext()) {
            const Valor& v = rs.campo(0);
            // Null is skipped, but an empty text still becomes an entry.
            if (!v.ehNulo()) combo.AddItem(v.texto());
        }
    }
    // Releases the caller's recordset too, which would otherwise stay at the end of the listed
    // rows.
    rs = Recordset();
    // appending never selects an entry: the edit text stays empty
    esvaziarCombo(combo);
}

void preencherCombo(plataforma::ui::Combo& combo, const QString& banco, const QString& sql, const Parametros& valores,
                    Vazio vazio)
{
    preencherCombo(combo, banco, sql, valores, vazio, nullptr);
}

plataforma::Decimal numeroDoTexto(const Valor& v)
{
    return plataforma::texto::numeroInicial(v.textoBruto());
}

}  // namespace services::interno
