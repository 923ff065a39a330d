/*
 * Supplies the SQL pieces for reading a party with its address, and turns the rows read into grid
 * cells or a detail struct. COLUNAS_ENDERECO and JUNCOES_ENDERECO share table aliases and belong
 * in the same query, whose party table must be aliased A. The row functions then read columns by
 * name from the current row, with Null shown as empty text.
 */
#include "razao.h"
#include "registers/comum/leitura.h"

namespace registers {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

QString texto(const Recordset& rs, const char* campo)
{
    const Valor v = rs[campo];
    return v.ehNulo() ? QString() : v.texto();
}

// The parts joined when the first one is there: "a" + separator + "b", a Null part empty.
QString juntar(const Recordset& rs, const char* primeiro, const QString& separador, const char* segundo)
{
    if (rs[primeiro].ehNulo()) return {};
    return texto(rs, primeiro) + separador + texto(rs, segundo);
}

}  // namespace

QString COLUNAS_ENDERECO()
{
    return QStringLiteral(
        "E.IDcRS, E.CADASTRO, G.IDtRS, G.TIPO_RS, C.IDcep, C.CEP, C.ENDERECO, D.CCE, D.NOME_CCE, W.CLG, W.LOGRADOURO, "
        "B.cBAIRRO, B.BAIRRO, R.cREGIAO, R.REGIAO, S.cMun, S.CIDADE, S1.DDD, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS");
}

QString JUNCOES_ENDERECO(ComplementoPor complemento)
{
    // The order matters, as each join uses aliases set before it: the postal code row C leads to
    // district B, then city S, state F and country P. `complemento` decides whether the complement
    // key is taken from the party (A) or from C.
    return QStringLiteral(
               " LEFT JOIN sis_rs_idcadastro E ON E.IDcRS = A.IDcRS"
               " LEFT JOIN sis_rs_idtipo G ON G.IDtRS = A.IDtRS"
               " LEFT JOIN ztr_cep C ON C.IDcep = A.IDcep"
               " LEFT JOIN ztr_complemento D ON D.CCE = %1.CCE"
               " LEFT JOIN ztr_logradouro W ON W.CLG = C.CLG"
               " LEFT JOIN ztr_bairro B ON B.cBAIRRO = C.cBAIRRO"
               " LEFT JOIN ztr_regiao R ON R.cREGIAO = B.cREGIAO"
               " LEFT JOIN ztr_cidade S ON S.cMun = B.cMun"
               " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun"
               " LEFT JOIN ztr_uf F ON F.cUF = S.cUF"
               " LEFT JOIN ztr_pais P ON P.cPAIS = F.cPAIS")
        .arg(complemento == ComplementoPor::Parte ? QStringLiteral("A") : QStringLiteral("C"));
}

QString NOME_RAZAO(const Recordset& rs)
{
    // A Null RAZAO_SOCIAL wins over everything: even a branch with a NOME_FILIAL then shows no
    // name.
    if (rs["RAZAO_SOCIAL"].ehNulo()) return {};
    if (rs["CADASTRO"].textoBruto() == QLatin1String("FILIAL")) return texto(rs, "NOME_FILIAL");
    return texto(rs, "RAZAO_SOCIAL");
}

QStringList LINHA_RAZAO(const Recordset& rs)
{
    QString telefone;
    // Area code 11 and phone 5555 give "11-5555"; without the area code the phone stands alone,
    // and without a phone the cell is empty even if DDD is filled.
    if (!rs["TELEFONE"].ehNulo())
        telefone = rs["DDD"].ehNulo() ? texto(rs, "TELEFONE") : texto(rs, "DDD") + '-' + texto(rs, "TELEFONE");
    const bool empresa = rs["CLASSE"].textoBruto() == QLatin1String("J");
    const QString documento =
        empresa ? (rs["CNPJ"].ehNulo() ? QString() : "CNPJ -> " + texto(rs, "CNPJ") + "-IE -> " + texto(rs, "IE"))
                : (rs["CPF"].ehNulo() ? QString() : "CPF -> " + texto(rs, "CPF") + "-RG -> " + texto(rs, "RG"));
    return {texto(rs, "CRS"),
            NOME_RAZAO(rs),
            texto(rs, "TIPO_RS"),
            telefone,
            texto(rs, "CONTATO_PRINCIPAL"),
            juntar(rs, "CIDADE", QStringLiteral(" - "), "BAIRRO"),
            juntar(rs, "ESTADO", QStringLiteral("-"), "UF"),
            documento};
}

DetalheRazao DETALHE_RAZAO(const Recordset& rs)
{
    DetalheRazao d;
    d.temTipo = !rs["TIPO_RS"].ehNulo();
    d.tipo = texto(rs, "TIPO_RS");
    d.nome = NOME_RAZAO(rs);
    d.endereco = texto(rs, "ENDERECO");
    d.numero = texto(rs, "NUMERO");
    d.complemento = texto(rs, "COMPLEMENTO");
    d.bairro = texto(rs, "BAIRRO");
    d.cidade = texto(rs, "CIDADE");
    d.telefone = texto(rs, "TELEFONE");
    d.uf = texto(rs, "UF");
    d.email = texto(rs, "EMAIL");
    d.ddd = texto(rs, "DDD");
    d.cep = texto(rs, "CEP");
    d.contato = texto(rs, "CONTATO_PRINCIPAL");
    d.classe = rs["CLASSE"];
    // Unlike LINHA_RAZAO, which treats every class but J as a person, this fills the documents for
    // J and F only; for another class both fields keep their defaults.
    const QString classe = d.classe.textoBruto();
    if (classe == QLatin1String("J")) {
        d.ieRg = texto(rs, "IE");
        d.cnpjCpf = texto(rs, "CNPJ");
    } else if (classe == QLatin1String("F")) {
        d.ieRg = texto(rs, "RG");
        d.cnpjCpf = texto(rs, "CPF");
    }
    return d;
}

std::vector<LinhaRegistro> LINHAS_RAZAO(Recordset rs)
{
    std::vector<LinhaRegistro> linhas;
    // Starts at the current row and moves this function's own Recordset parameter on to the end.
    for (; !rs.eof(); rs.moveNext()) linhas.push_back(linhaDe(LINHA_RAZAO(rs)));
    return linhas;
}

QString CONDICAO_DOCUMENTO(const QString& coluna, const QString& tipo, const QString& texto,
                           plataforma::Parametros& valores)
{
    // A column name cannot be bound as a parameter and goes into the SQL as text, so it passes
    // through identificador before `valores` is touched.
    plataforma::db::identificador(coluna);
    QStringList formas{texto};
    const bool cnpj = tipo == QLatin1String("CNPJ");
    if (cnpj || tipo == QLatin1String("CPF")) {
        QString digitos;
        bool soMascara = true;  // nothing but digits and the mask's own characters
        for (QChar c : texto) {
            if (c.isDigit()) digitos += c;
            else if (!QStringLiteral("./- ").contains(c)) soMascara = false;
        }
        // A complete number is searched both masked and bare, whichever way it was typed: the CPF
        // 12345678909 gives "123.456.789-09" and "12345678909", hence IN (?, ?). With a letter in
        // it, or only 10 digits, the text is searched just as typed.
        if (soMascara && digitos.size() == (cnpj ? 14 : 11)) {
            const QString mascarado =
                cnpj ? QStringLiteral("%1.%2.%3/%4-%5")
                           .arg(digitos.left(2), digitos.mid(2, 3), digitos.mid(5, 3), digitos.mid(8, 4),
                                digitos.mid(12))
                     : QStringLiteral("%1.%2.%3-%4").arg(digitos.left(3), digitos.mid(3, 3), digitos.mid(6, 3),
                                                          digitos.mid(9));
            formas = QStringList{mascarado, digitos};
        }
    }
    QStringList marcas;
    // One value is added per placeholder, in the same order, so the caller must append the
    // returned condition to its SQL at the point that matches these values.
    for (const QString& f : formas) {
        valores.push_back(f);
        marcas << QStringLiteral("?");
    }
    return QStringLiteral(" AND A.%1 IN (%2)").arg(coluna, marcas.join(QStringLiteral(", ")));
}

std::optional<DetalheRazao> DETALHE_RAZAO_LIDO(const Recordset& rs)
{
    // DETALHE_RAZAO reads the current row without checking for one, so the end test comes first.
    if (rs.eof()) return std::nullopt;
    return DETALHE_RAZAO(rs);
}

}  // namespace registers
