/*
 * Copies item rows from one table to another, converting each value on the way. The target name
 * and source kind are first resolved to a source table and key column, one INSERT text is built
 * from COLUNAS_ITEM_FISCAL, and each source row is then read, converted column by column and
 * inserted. G_SQL and G_CONEXAO are shared globals, so the scoped connection has to be opened
 * before either statement runs.
 */
#include "item_fiscal.h"

#include "core/conexao.h"
#include "core/sessao.h"

#include "services/interno.h"

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <QStringList>

#include <stdexcept>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

struct Origem {
    const char* tabela;
    const char* chave;
};

// The source of a copy: by the target and the source kind.
Origem origem(const QString& alvo, long long tipo)
{
    if (alvo == QStringLiteral("derec_rmr_arqpedido")) return {"zxtemp_rmr", "IDrmr"};
    if (alvo == QStringLiteral("derec_rmx_arqpedido")) {
        if (tipo == 4) return {"zxtemp_vda_pedido", "idVDA"};
        // Source and target are the same table here: with NR_ORIGEM 10 and CHAVE 25, the live
        // items of protocol 10 are inserted again under 25.
        if (tipo == 5) return {"derec_rmx_arqpedido", "RMX"};
        if (tipo == 6) return {"zxtemp_rmx_ctrlepf", "IDrmx"};
        return {"zxtemp_rmx", "IDrmx"};
    }
    if (alvo == QStringLiteral("fiscal_arqlf_relnota")) {
        if (tipo == 0) return {"derec_rmr_arqpedido", "RMR"};
        if (tipo == 1 || tipo == 4) return {"derec_rmx_arqpedido", "RMX"};
        if (tipo == 3) return {"xml_relnota", "VNRXML"};
    }
    // Reached by an unknown target, or by a fiscal document with a kind such as 2. Names are
    // compared with exact case.
    throw std::logic_error("GRAVAR_ITENS_NOTA_FISCAL: no source for target " + alvo.toStdString() +
                           " and source kind " + std::to_string(tipo));
}

// The last return also catches unknown names, so origem must run first and reject them.
const char* chaveAlvo(const QString& alvo)
{
    if (alvo == QStringLiteral("derec_rmx_arqpedido")) return "RMX";
    if (alvo == QStringLiteral("derec_rmr_arqpedido")) return "RMR";
    return "NR_FISCAL";
}

// A decimal value exactly as stored: numbers as they are, texts read with a point or, failing
// that, with the decimal comma. A text that is no number is runtime error 13.
Decimal decimalExato(const Valor& v)
{
    if (v.tipo() != Valor::Tipo::Texto) return v.decimal();
    const QString t = v.textoBruto().trimmed();
    // The point reading goes first, so "1234.50" is settled here and "12,5" falls through to the
    // comma reading.
    if (const auto d = Decimal::lerPonto(t)) return *d;
    return plataforma::texto::numero(t);
}

// The value a target column receives from its source value.
Valor copiado(const ColunaItem& coluna, const Valor& v)
{
    // Lowercased once, so the names compared below must be written in lowercase.
    const QString nome = QString::fromLatin1(coluna.nome).toLower();
    if (v.ehNulo()) {
        if (nome == "cean" || nome == "ceantrib") return Valor(QStringLiteral("SEM GTIN"));
        if (nome == "vuncom" || nome == "vprod" || nome == "vuntrib" || nome == "vnf") return Valor(Decimal(0));
        if (nome == "indtot") return Valor(QStringLiteral("1"));
        if (nome == "op_icms" || nome == "op_pis" || nome == "op_cofins") return Valor(QStringLiteral("S"));
        if (nome == "op_ist" || nome == "op_ipi" || nome == "enfamcv") return Valor(QStringLiteral("N"));
        return Valor();
    }
    // Text leaves before any number parsing, so a code such as "00123" keeps its zeros.
    if (coluna.tipo == TipoColunaItem::Texto) return Valor(v.textoBruto());
    const bool despesa = nome == "vfrete" || nome == "vseguro" || nome == "vdesc" || nome == "voutros";
    if (despesa && v.tipo() == Valor::Tipo::Texto) {
        const QString t = v.textoBruto().trimmed();
        if (t == QStringLiteral("0,00") || t == QStringLiteral("0")) return Valor();
    }
    const Decimal d = decimalExato(v);
    // A zero expense is stored as Null: "0.00" misses the text shortcut above, parses to zero and
    // ends here.
    if (despesa && d.zero()) return Valor();
    return Valor(d);
}

}  // namespace

long long GRAVAR_ITENS_NOTA_FISCAL(const QString& TABELA, long long TIPO_ORIGEM, long long NR_ORIGEM, long long CHAVE,
                                   long long SPS)
{
    // Taken once, so all rows of one copy carry the same date and time.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const Origem fonte = origem(TABELA, TIPO_ORIGEM);
    const QString alvo = plataforma::db::identificador(TABELA);

    // Key, 137 item columns and five record columns give 143 names and as many placeholders; the
    // values pushed per row must follow this same order.
    QStringList colunas{QString::fromLatin1(chaveAlvo(TABELA))};
    for (const ColunaItem& c : COLUNAS_ITEM_FISCAL) colunas << QString::fromLatin1(c.nome);
    colunas << QStringLiteral("CUS") << QStringLiteral("DT_EM") << QStringLiteral("HR_EM") << QStringLiteral("SPS")
            << QStringLiteral("SIT_REG");
    const QString insercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(alvo, colunas.join(QStringLiteral(", ")),
                                      QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));

    const QString cus = core::SESSAO().CUS.trimmed();
    const QString hoje =
        momento.dataIso().isEmpty() ? momento.data.toString(QStringLiteral("yyyy-MM-dd")) : momento.dataIso();

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // every source row as it stands now: rows this copy inserts are never read back
    G_SQL = QStringLiteral("SELECT * FROM %1 WHERE SIT_REG <> 'X' AND %2 = ?")
                .arg(QString::fromLatin1(fonte.tabela), QString::fromLatin1(fonte.chave));
    // With no matching rows the loop is skipped and the result is 0.
    Recordset origemRs = G_CONEXAO.consultar(G_SQL, {NR_ORIGEM});
    long long copiados = 0;
    for (; !origemRs.eof(); origemRs.moveNext()) {
        Parametros valores{CHAVE};
        for (const ColunaItem& c : COLUNAS_ITEM_FISCAL)
            valores.push_back(copiado(c, origemRs[QString::fromLatin1(c.nome)]));
        valores.push_back(cus.isEmpty() ? Valor() : Valor(cus));
        valores.push_back(hoje);
        valores.push_back(momento.hora.toString(QStringLiteral("HH:mm:ss")));
        valores.push_back(SPS);
        valores.push_back(QStringLiteral("E"));
        G_SQL = insercao;
        // An error on a later row undoes nothing here; rows already inserted are left to the
        // caller's unit of work.
        G_CONEXAO.executar(G_SQL, valores);
        ++copiados;
    }
    return copiados;
}

}  // namespace fiscal
