/*
 * Records the inputs and the labour of a shipment and splits its revenue between the two.
 * GRAVAR_IND_INSUMOS gathers the parts used on the shipped units into one item per input product
 * and returns the key NR_INS. CARREGAR_GRIDPEDIDO_IND needs that key: it reads the items back,
 * scales them down if they reach the revenue, and stores the header totals. GRAVAR_IND_MAODEOBRA
 * writes the labour from the amounts already in EnvioRmx and does not read the inputs. The methods
 * share no variables and meet only through the database and their arguments.
 */
#include "industrializacao_rmx.h"
#include "nomes_rmx.h"

#include "services/meridano.h"

#include "core/conexao.h"
#include "fiscal/tributos.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <set>

namespace billing {

namespace {

// An amount at the columns' scale: four places, half away from zero.
Decimal quatro(const Decimal& d)
{
    return d.arredondado(4, Arredondamento::MetadeAcima);
}

// A tax of an amount at a rate in percent, at the columns' scale.
Decimal imposto(const Decimal& base, const Decimal& taxa, Arredondamento modo = Arredondamento::MetadeAcima)
{
    // The quotient keeps ten places so that the rounding mode decides the fourth one. A base of
    // 100.50 at 1.65 % is 1.65825, which becomes 1.6583 half away from zero but 1.6582 half to
    // even.
    return (base * taxa).dividido(Decimal(100), 10).arredondado(4, modo);
}

// An input item being built: its product's columns as read, and what grows with each part.
struct ItemInsumo {
    long long item = 0;
    QString CODINS;
    // Pairs of column name and value, searched by name when the item is written.
    std::vector<std::pair<QString, Valor>> produto;  // the product's columns, as read
    // Kept as read, because whether the two units are equal decides if qTrib may grow.
    Valor uCOM, uTRIB;
    Decimal qCom, qTrib, vPROD, vUnTrib, vBC_ICMS, vICMS, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, vNF;
    // Unset means no unit price was read or the rate text was not a number; both are stored as
    // NULL, not as zero.
    std::optional<Decimal> vUnCom, pICMS;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The inputs

InsumosGravados GRAVAR_IND_INSUMOS(const EnvioRmx& e, QStringList& avisos)
{
    // The moment is taken once, so the header and the parts sales carry the same date and time.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    InsumosGravados g;
    const QString hoje = momento.dataIso();
    const Valor cus = e.CUS ? Valor(e.CUS) : Valor();
    const Valor sps = regras::chaveDeBusca(e.SPS_NEW);
    // The header goes in first because its key is needed by each row written below. Its totals are
    // not set here; CARREGAR_GRIDPEDIDO_IND fills them.
    g.NR_INS = services::inserirMeridano(
        QStringLiteral("INSERT INTO ind_insumos (NR_FISCAL, NR_OP, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
                       "(?, ?, ?, ?, ?, ?, 'E')"),
        {regras::chaveDeBusca(e.NR_FISCAL), e.NR_OP, cus, hoje, momento.horaTexto(), sps});

    // This text lives across all units: a rate lookup replaces it, and an input that makes no
    // lookup uses the value it holds at that point.
    QString taxaTexto = e.pIcms;
    std::vector<ItemInsumo> itens;
    // Holds the sales already linked, across all units, so that the many rows of one sale write a
    // single link.
    std::set<long long> vendas;
    // Incremented before use, so the first input item gets number 3.
    long long contador = 2;
    for (const UnidadeEnvio& u : e.unidades) {
        // Gives one row per part and related input product. The left joins keep a sale without
        // parts or without a relation, with a null CODINS, so its link is still written before the
        // row is skipped.
        Recordset p = services::consultarMeridano(
            QStringLiteral(
                "SELECT A.OSVDA, A.NR_OS, B.ITEM, B.QTDE, B.QTD_DEV, B.vCPECA, B.vUnCom, C.CODINS, P.CODPROD, P.CODIGO, "
                "P.cEAN, P.cEANTRIB, P.NOME_PRODUTO, P.ORIG, P.NCM, P.IdTITEN, P.GENERO, P.EXTIPI, P.NVE, "
                "P.CEST, P.indEscala, P.CNPJFab, P.cBenef, P.Rastro, P1.uCom, P2.uTrib FROM osvda AS A "
                "LEFT JOIN osvda_arqpedido AS B ON B.OSVDA = A.OSVDA "
                "LEFT JOIN sis_produto_fichareparo_relcodigo AS C ON C.CODPROD = B.CODPROD "
                "LEFT JOIN sis_produto AS P ON P.CODPROD = C.CODINS "
                "LEFT JOIN fiscalztr_unidade_comercial AS P1 ON P1.IDuCom = P.IDuCom "
                "LEFT JOIN fiscalztr_unidade_tributaria AS P2 ON P2.IDuTrib = P.IDuTrib "
                "WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.OSVDA, B.ITEM, C.CODINS"),
            {regras::chaveDeBusca(u.NR_OS)});
        for (p.moveFirst(); !p.eof(); p.moveNext()) {
            // the parts sale, once per header
            const long long venda = p["OSVDA"].inteiro();
            // insert() reports true only the first time a key is seen. The link has to come before
            // the checks below, which can drop the row.
            if (vendas.insert(venda).second)
                services::inserirMeridano(
                    QStringLiteral("INSERT INTO ind_insumos_arqpedido_detalhe (NR_INS, NR_OP, OSVDA, CUS, DT_EM, "
                                   "HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                    {g.NR_INS, e.NR_OP, p["OSVDA"], cus, hoje, momento.horaTexto(), sps});
            const QString codins = p["CODINS"].textoBruto();
            if (codins.isEmpty()) continue;  // a part without an input product bills nothing

            // what the repair consumed: the part's quantity less what the technician gave back to
            // the stock; a part given back whole bills nothing
            const bool semQuantidade = p["QTDE"].ehNulo();
            const Decimal devolvida = p["QTD_DEV"].ehNulo() ? Decimal() : p["QTD_DEV"].decimal();
            // A missing quantity counts as one and ignores anything given back. Otherwise 5 used
            // with 2 given back bills 3.
            const Decimal q = semQuantidade ? Decimal(1) : p["QTDE"].decimal() - devolvida;
            // Leaving here, before the item is created, keeps a part given back whole from using
            // up an item number or raising a warning.
            if (!semQuantidade && q <= Decimal(0)) continue;
            const std::optional<Decimal> unitario =
                p["vUnCom"].ehNulo() ? std::nullopt : std::optional<Decimal>(p["vUnCom"].decimal());
            // A part without a unit price has a value of zero but still counts in the quantities.
            const Decimal t = quatro(unitario.value_or(Decimal()) * q);

            // The pointer is used only within this pass, since a later push_back may move the
            // elements of itens.
            ItemInsumo* existente = nullptr;
            for (ItemInsumo& i : itens)
                if (i.CODINS == codins) existente = &i;
            if (existente) {
                // a further part of the product: quantities and values grow, the rates stay the first part's
                ItemInsumo& i = *existente;
                const Decimal taxa = plataforma::texto::lerNumero(taxaTexto).value_or(Decimal());
                i.qCom += q;
                // Quantities in different units cannot be added, so qTrib grows only when both
                // units are known and have the same text. With PC and PC, 3 and then 2 give 5.
                if (!i.uCOM.ehNulo() && !i.uTRIB.ehNulo() && i.uCOM.textoBruto() == i.uTRIB.textoBruto()) i.qTrib += q;
                // The test is on the price of the item's first part, not on the price of the part
                // being added.
                if (i.vUnCom) {
                    i.vPROD += t;
                    i.vNF += t;
                }
                i.vBC_ICMS += t;
                i.vICMS += imposto(t, taxa);
                i.vBC_PIS += t;
                // PIS rounds half to even while ICMS and COFINS round half away from zero. Keep
                // the mode the same here, in the new item and in the scaling, or the stored
                // amounts will differ in the fourth place.
                i.vPIS += imposto(t, e.pPIS, Arredondamento::MetadePar);
                i.vBC_COFINS += t;
                i.vCOFINS += imposto(t, e.pCOFINS);
                continue;
            }

            // a new input product: its item, with the route's ICMS rate for the shipped unit
            if (e.cRT == QLatin1String("3")) {
                // Without an NCM there is nothing to search by, so a warning is added and the
                // previous rate stays in force.
                if (u.NCM.trimmed().isEmpty()) {
                    avisos << MSG_PRODUTO_SEM_NCM;
                } else {
                    core::ConexaoDoEscopo conexao(MERIDANO);
                    const fiscal::AliquotaIcms a =
                        fiscal::BUSCAR_ALIQUOTA_ICMS_UF(e.UF_Orig, e.UF_Dest, regras::inteiro(u.NCM).value_or(0),
                                                        regras::inteiro(u.ORIG).value_or(0), QStringLiteral("N"));
                    taxaTexto = plataforma::texto::textoNumero(a.aliquota);
                    // Each lookup overwrites this, so the caller receives the rate of the last
                    // one, and nothing new when none was made.
                    g.pIcms = taxaTexto;
                }
            }
            if (semQuantidade) avisos << MSG_INSUMO_SEM_QUANTIDADE << MSG_INSUMO_SEM_QUANTIDADE;
            // Read after the lookup so that a new rate applies to this item. Text that is not a
            // number leaves pICMS unset and vICMS at zero.
            const auto taxa = plataforma::texto::lerNumero(taxaTexto);
            ItemInsumo i;
            i.item = ++contador;
            i.CODINS = codins;
            // These names must match the ones campo() asks for below, letter case included.
            for (const char* c : {"CODIGO", "NOME_PRODUTO", "cEAN", "cEANTRIB", "NCM", "EXTIPI", "NVE", "CEST",
                                  "indEscala", "CNPJFab", "cBenef", "GENERO", "IdTITEN", "Rastro", "ORIG"})
                i.produto.emplace_back(QString::fromLatin1(c), p[c]);
            i.uCOM = p["uCom"];
            i.uTRIB = p["uTrib"];
            // Both quantities start equal, whatever the units are.
            i.qCom = i.qTrib = q;
            i.vUnCom = unitario;
            i.vUnTrib = unitario.value_or(Decimal());
            i.vPROD = i.vBC_ICMS = i.vBC_PIS = i.vBC_COFINS = i.vNF = t;
            i.pICMS = taxa;
            i.vICMS = taxa ? imposto(t, *taxa) : Decimal();
            i.vPIS = imposto(t, e.pPIS, Arredondamento::MetadePar);
            i.vCOFINS = imposto(t, e.pCOFINS);
            itens.push_back(i);
        }
    }

    // Items are written only after all units have been read, because a later unit may still add to
    // an earlier item.
    for (const ItemInsumo& i : itens) {
        // Returns an empty value both for a null column and for a name that was never collected,
        // so a misspelt name stores NULL without an error.
        const auto campo = [&i](const char* nome) {
            for (const auto& [n, v] : i.produto)
                if (n == QLatin1String(nome)) return v.ehNulo() ? Valor() : Valor(v.textoBruto());
            return Valor();
        };
        // Values are bound by position while constants such as the CFOP and the zero freight sit
        // in the text, so a new column needs its place in the column list, the VALUES list and the
        // parameters alike.
        services::inserirMeridano(
            QStringLiteral(
                "INSERT INTO ind_insumos_arqpedido (NR_INS, Item, OP_CTRL, infAdProd, CODPROD, PN_CLIENTE, "
                "cPROD, xProd, cEan, cEanTrib, NCM, EXTIPI, NVE, CEST, indEscala, CNPJFab, cBenef, GENERO, "
                "IdTiten, Rastro, CFOP, uCOM, qCom, vUnCom, vProd, uTRIB, qTrib, vUnTrib, vFrete, vSeguro, "
                "vDesc, vOutros, INDTOT, orig, OP_ICMS, IDcstICMS, modBC_ICMS, pRedBC_ICMS, vBC_ICMS, pICMS, "
                "vICMS, OP_PIS, IDcstPIS, vBC_PIS, pPIS, vPIS, OP_COFINS, IDcstCOFINS, vBC_COFINS, pCOFINS, "
                "vCOFINS, vAbtTrib, vTrib, vNF, SIT_REG) VALUES (?, ?, 'INSUMO', NULL, ?, NULL, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '5.124', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, '1', ?, 'S', '1', "
                "'3', NULL, ?, ?, ?, 'S', '1', ?, ?, ?, 'S', '1', ?, ?, ?, NULL, NULL, ?, 'E')"),
            {g.NR_INS,
             i.item,
             i.CODINS,
             campo("CODIGO"),
             campo("NOME_PRODUTO"),
             campo("cEAN"),
             campo("cEANTRIB"),
             campo("NCM"),
             campo("EXTIPI"),
             campo("NVE"),
             campo("CEST"),
             campo("indEscala"),
             campo("CNPJFab"),
             campo("cBenef"),
             campo("GENERO"),
             campo("IdTITEN"),
             campo("Rastro"),
             i.uCOM,
             i.qCom,
             i.vUnCom ? Valor(*i.vUnCom) : Valor(),
             i.vPROD,
             i.uTRIB,
             i.qTrib,
             i.vUnTrib,
             campo("ORIG"),
             i.vBC_ICMS,
             i.pICMS ? Valor(*i.pICMS) : Valor(),
             i.vICMS,
             i.vBC_PIS,
             e.pPIS,
             i.vPIS,
             i.vBC_COFINS,
             e.pCOFINS,
             i.vCOFINS,
             i.vNF});
    }
    return g;
}

// ---------------------------------------------------------------------------------------------
// The inputs grid and the split of the revenue

InsumosCarregados CARREGAR_GRIDPEDIDO_IND(long long NR_INS, const QString& vRECEITA, const QString& QTD_IPRNF)
{
    // Can be run again on the same inputs: it always stores the totals anew, and it scales only
    // while the items still reach the revenue.
    InsumosCarregados r;
    r.receita = plataforma::texto::lerNumero(vRECEITA).value_or(Decimal());
    // Item is ordered as a number first, because as text 10 would come before 3. The same query
    // serves again after the scaling.
    const auto sql = QStringLiteral(
        "SELECT A.*, P.CODIGO, P2.TIPO_ITEM, P2.TITEN FROM ind_insumos_arqpedido A "
        "LEFT JOIN sis_produto P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = A.IdTITEN "
        "WHERE A.NR_INS = ? AND A.SIT_REG = 'E' ORDER BY CAST(A.Item AS UNSIGNED), A.Item");
    Recordset rs = services::consultarMeridano(sql, {NR_INS});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (!rs["vNF"].ehNulo()) r.insumos += rs["vNF"].decimal();

    // inputs that reach the revenue leave labour 10 % and are brought down to the rest
    const Decimal insumosAntes = r.insumos;
    // The zero test keeps inputs of zero against a revenue of zero out of the scaling, where
    // insumosAntes is the divisor.
    r.escalado = r.insumos >= r.receita && !r.insumos.zero();
    if (r.escalado) {
        // With revenue 100 and inputs 120, labour gets 10 and the inputs 90, so an item of 40
        // becomes 40 * 90 / 120 = 30. A second run finds 90 below 100 and scales nothing.
        r.maoDeObra = quatro(r.receita.dividido(Decimal(10), 10));
        r.insumos = r.receita - r.maoDeObra;
        // Reads r.insumos by reference, so it must already hold the reduced amount. Multiplying
        // before dividing leaves the rounding to the end, and a null stays null.
        const auto escalar = [&r, &insumosAntes](const Valor& v) {
            return v.ehNulo() ? Valor() : Valor(quatro((v.decimal() * r.insumos).dividido(insumosAntes, 10)));
        };
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // vProd keeps the full value and the cut is shown as a discount: 40 reduced to 30
            // stores a vDesc of 10.
            const Valor vNF = escalar(rs["vNF"]);
            const Valor vDesc =
                vNF.ehNulo() || rs["vProd"].ehNulo() ? Valor() : Valor(rs["vProd"].decimal() - vNF.decimal());
            Valor vPIS;
            // Written out instead of using escalar because PIS rounds half to even.
            if (!rs["vPIS"].ehNulo())
                vPIS = (rs["vPIS"].decimal() * r.insumos)
                           .dividido(insumosAntes, 10)
                           .arredondado(4, Arredondamento::MetadePar);
            // The rates stay as they were, since each base and its tax shrink by the same factor.
            services::inserirMeridano(
                QStringLiteral("UPDATE ind_insumos_arqpedido SET vNF = ?, vBC_ICMS = ?, vICMS = ?, vBC_PIS = ?, "
                               "vPIS = ?, vBC_COFINS = ?, vCOFINS = ?, vDesc = ?, SIT_REG = 'E' WHERE NR_INS = ? AND "
                               "Item = ? AND SIT_REG = 'E'"),
                {vNF, escalar(rs["vBC_ICMS"]), escalar(rs["vICMS"]), escalar(rs["vBC_PIS"]), vPIS,
                 escalar(rs["vBC_COFINS"]), escalar(rs["vCOFINS"]), vDesc, NR_INS, rs["Item"]});
        }
        // The rows in memory still hold the old amounts, so they are read again for the grid and
        // the totals.
        rs = services::consultarMeridano(sql, {NR_INS});
    } else {
        // Labour takes whatever the inputs leave: revenue 100 with inputs 60 gives 40.
        r.maoDeObra = r.receita - r.insumos;
    }
    // A quantity that is missing, not a number or not above zero avoids the division, and the
    // whole labour becomes the unit value. Labour 10 over 4 units gives 2.5.
    const Decimal quantidade = plataforma::texto::lerNumero(QTD_IPRNF).value_or(Decimal());
    r.unitario =
        quantidade > Decimal(0) ? r.maoDeObra.dividido(quantidade, 4, Arredondamento::MetadeAcima) : r.maoDeObra;

    // the grid and the header's totals, as the items now stand
    Decimal vUnCom, vDesc, vFrete, vSeguro, vOutros, vProd, vBC_ICMS, vICMS, vIPI, vNF;
    // The helpers below read the current row of rs, so they are only useful inside the loop. Nulls
    // are left out of the sums.
    const auto somar = [&rs](Decimal& soma, const char* c) {
        if (!rs[QLatin1String(c)].ehNulo()) soma += rs[QLatin1String(c)].decimal();
    };
    const auto texto = [&rs](const char* c) { return rs[QLatin1String(c)].texto(); };
    // A null shows as an empty cell, which keeps it apart from a stored zero.
    const auto mascara = [&rs](const char* c, const char* m) {
        const Valor& v = rs[QLatin1String(c)];
        return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QString::fromLatin1(m));
    };
    const char* const D4 = "##,###,##0.0000";
    const char* const D2 = "##,###,##0.00";
    const char* const T2 = "###,###,##0.00";
    const char* const P2 = "##0.00";
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The order of these cells is the order of the row's columns, so a new one in the middle
        // shifts those after it.
        QStringList c;
        c << texto("Item") << texto("CODIGO") << texto("xProd") << texto("PN_CLIENTE") << texto("qCom") << texto("uCOM")
          << texto("qTrib") << texto("uTRIB") << texto("NCM") << mascara("vUnCom", D4) << mascara("vUnTrib", D4)
          << mascara("vProd", D2) << texto("infAdProd") << texto("CODPROD") << mascara("vFrete", D2)
          << mascara("vSeguro", D2) << mascara("vDesc", D2) << mascara("vOutros", D2) << texto("EXTIPI")
          << texto("CEST") << texto("GENERO") << texto("TITEN") << texto("orig") << texto("IDcstICMS")
          << mascara("vBC_ICMS", T2) << mascara("vICMS", T2) << mascara("vBC_IST", T2) << mascara("vIST", T2)
          << mascara("vDesonICMS", T2) << mascara("vBC_PIS", T2) << mascara("vPIS", T2) << mascara("vPISST", T2)
          << mascara("vBC_COFINS", T2) << mascara("vCOFINS", T2) << mascara("vCOFINSST", T2) << mascara("vIPI", T2)
          << texto("CFOP") << mascara("pICMS", P2) << mascara("pRedBC_ICMS", P2) << mascara("pIPI", P2) << texto("cEan")
          << texto("cEanTrib") << mascara("vNF", T2);
        r.linhas.push_back({c});
        somar(vUnCom, "vUnCom");
        somar(vDesc, "vDesc");
        somar(vFrete, "vFrete");
        somar(vSeguro, "vSeguro");
        somar(vOutros, "vOutros");
        somar(vProd, "vProd");
        somar(vBC_ICMS, "vBC_ICMS");
        somar(vICMS, "vICMS");
        somar(vIPI, "vIPI");
        somar(vNF, "vNF");
    }
    // Runs in both cases, scaled or not. With no items the sums are zero and overwrite the earlier
    // totals.
    services::inserirMeridano(
        QStringLiteral("UPDATE ind_insumos SET vTotVDA = ?, vTotDesc = ?, vTotFrete = ?, vTotSeguro = ?, "
                       "vTotOutros = ?, vTotProd = ?, vTotBC_ICMS = ?, vTotICMS = ?, vTotIPI = ?, vTotNF = ?, "
                       "SIT_REG = 'E' WHERE NR_INS = ?"),
        {vUnCom, vDesc, vFrete, vSeguro, vOutros, vProd, vBC_ICMS, vICMS, vIPI, vNF, NR_INS});
    return r;
}

// ---------------------------------------------------------------------------------------------
// The labour

long long GRAVAR_IND_MAODEOBRA(const EnvioRmx& e)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // One amount serves as product value, tax base and total, so the three taxes are worked out on
    // the same figure.
    const Decimal& L = e.vTotMaoObra;
    const QString hoje = momento.dataIso();
    const Valor cus = e.CUS ? Valor(e.CUS) : Valor();
    const Valor sps = regras::chaveDeBusca(e.SPS_NEW);
    const auto fator = plataforma::texto::lerNumero(e.CFMO);
    const auto quantidade = plataforma::texto::lerNumero(e.QTD_IPRNF);
    // The ICMS rate stands twice, as 18 in the text and as Decimal(18) in the tax, and both must
    // change together: labour of 200 gives 36. PIS uses the default rounding here, half away from
    // zero, unlike the inputs. cMO is stored as 1 for text that is not empty and as NULL
    // otherwise, and a factor or quantity that is not a number is also NULL.
    const long long imo = services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO ind_maodeobra (NR_OP, NR_FISCAL, CFOP, infAdProd, qCom, vUnCom, uCom, vTotMaoObra, cMO, "
            "CFMO, IDcstIPI, vTotBC_IPI, pIPI, vTotIPI, IDcstICMS, vTotBC_ICMS, pICMS, vTotICMS, IDcstPIS, "
            "vTotBC_PIS, pPIS, vTotPIS, IDcstCOFINS, vTotBC_COFINS, pCOFINS, vTotCOFINS, vTotDesc, vTotPROD, "
            "vTotNF, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, '5.124', NULL, ?, ?, 'PC', ?, ?, ?, NULL, "
            "NULL, NULL, NULL, 1, ?, 18, ?, 1, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {e.NR_OP, regras::chaveDeBusca(e.NR_FISCAL), quantidade ? Valor(*quantidade) : Valor(), e.vUnMaoObra, L,
         e.cMO.isEmpty() ? Valor() : Valor(1),
         // the text column keeps the exact factor ("1,00" is "1")
         fator ? Valor(fator->normalizado().textoPonto()) : Valor(), L, imposto(L, Decimal(18)), L, e.pPIS,
         imposto(L, e.pPIS), L, e.pCOFINS, imposto(L, e.pCOFINS), e.vTotDescMaoObra, L, L, cus, hoje,
         momento.horaTexto(), sps});
    // Each unit is linked through the key just returned, including units whose repair used no
    // parts.
    for (const UnidadeEnvio& u : e.unidades)
        services::inserirMeridano(
            QStringLiteral("INSERT INTO ind_maodeobra_detalhe (NR_IMO, NR_OP, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
            {imo, e.NR_OP, regras::chaveDeBusca(u.NR_OS), cus, hoje, momento.horaTexto(), sps});
    return imo;
}

}  // namespace billing
